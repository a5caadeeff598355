// Text input and output: standard input and output and text files share one reader and one
// writer. An output statement is a `write(...)` or `writeln(...)` chain of `<<` items; its
// items are written in turn, and the statement's end writes out a console.
#pragma once
#include <atomic>
#include <cstdint>
#include <optional>

#include "cp852.h"
#include "filestate.h"
#include "real.h"
#include "realtext.h"
#include "text.h"
#include "whole.h"

namespace rt {

// A text file: the state every file keeps, and a 256-byte buffer with a position and an end.
// While open for output it stands in the list of files written out when the program stops; so it
// is never copied, and a file variable that ends while open is written out and closed first.
// Its state is the runtime's own: an ending signal's handler writes out and cuts back what it finds
// there, so a program reaches a file only through the operations below.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

 private:
  struct State : FileCore {
    bool console = false;  // a terminal: written out after every output statement
    unsigned char buf[256]{};
    int pos = 0;
    std::atomic<int> end{0};                    // a signal handler writes out what stands before it
    bool ended = false;                         // the handle reported the end of its data
    std::atomic<TextFile*> next_open{nullptr};  // the list of open output files
  };
  State s_;

  TextFile(int handle, FileMode m) {
    s_.fd = handle;
    s_.mode = m;
  }
  // The runtime's ways in: the accessor is defined in the file layer's own header (filecore.h),
  // which a program never includes, and only the runtime declares the maker of the standard files.
  template <class File>
  friend auto& state(File& f);
  friend TextFile standard_file(int handle, FileMode m);
};

extern TextFile input, output;

// ---- Writing ----
// An item with a width, or a real with a width and decimals.
template <class T>
struct Formatted {
  T value;
  int width;
  std::optional<int> decimals;
};
// A width or a count of decimals, whatever its value: every negative one acts as -1 (no
// padding, no decimals), and none is larger than an int holds.
inline int field_count(UncheckedInt64 n) {
  return static_cast<int>(n < -1 ? -1 : n > INT32_MAX ? INT32_MAX : n);
}
template <class T>
Formatted<T> w(const T& v, UncheckedInt64 width) {
  return {v, field_count(width), std::nullopt};
}
inline Formatted<long double> w(long double v, UncheckedInt64 width, UncheckedInt64 decimals) {
  return {v, field_count(width), field_count(decimals)};
}
inline Formatted<Ext> w(Ext v, UncheckedInt64 width, UncheckedInt64 decimals) {
  return {v, field_count(width), field_count(decimals)};
}

class Writer {
 public:
  Writer(TextFile& f, bool line_end);
  Writer(const Writer&) = delete;
  ~Writer();

  Writer& operator<<(TextView t) { return text(t, 0); }
  template <std::size_t N>
  Writer& operator<<(const Lit<N>& t) {
    return text(t, 0);
  }
  template <int N>
  Writer& operator<<(const Str<N>& t) {
    return text(t, 0);
  }
  Writer& operator<<(Char c) { return text(TextView(c), 0); }
  Writer& operator<<(char c) { return *this << static_cast<Char>(c); }
  Writer& operator<<(bool b);
  Writer& operator<<(UncheckedInt64 x) { return integer(x, 0); }
  Writer& operator<<(int x) { return integer(x, 0); }
  template <UncheckedInt64 Lo, UncheckedInt64 Hi, int E>
  Writer& operator<<(Ranged<Lo, Hi, E> x) {
    return integer(x, 0);
  }
  Writer& operator<<(Real x) { return real(x, RealKind::R64, std::nullopt, std::nullopt); }
  Writer& operator<<(long double x) { return real(x, RealKind::R64, std::nullopt, std::nullopt); }
  Writer& operator<<(Ext x) { return real(x, RealKind::R80, std::nullopt, std::nullopt); }
  template <class T>
  Writer& operator<<(const Formatted<T>& f) {
    return formatted(f.value, f.width, f.decimals);
  }
  // Plain C strings would bypass the code page: texts are written as `"..."_t`.
  Writer& operator<<(const char*) = delete;

 private:
  Writer& text(TextView t, int width);
  Writer& integer(UncheckedInt64 x, int width);
  // Out of line: clang 14 leaves a text literal's conversion inside a member template to the
  // linker, which cannot find it.
  Writer& boolean(bool b, int width);
  Writer& real(long double x, RealKind k, std::optional<int> width, std::optional<int> dec);

  template <class T>
  Writer& formatted(const T& v, int width, std::optional<int> dec) {
    if constexpr (std::is_same_v<T, Ext>)
      return real(v, RealKind::R80, width, dec);
    else if constexpr (std::is_same_v<T, bool>)
      return boolean(v, width);
    else if constexpr (std::is_same_v<T, Real> || std::is_same_v<T, long double> ||
                       std::is_same_v<T, double>)
      return real(v, RealKind::R64, width, dec);
    else if constexpr (std::is_convertible_v<T, TextView> && !std::is_integral_v<T>)
      return text(v, width);
    else if constexpr (std::is_same_v<T, Char> || std::is_same_v<T, char>)
      return text(TextView(static_cast<const Char&>(static_cast<Char>(v))), width);
    else
      return integer(static_cast<UncheckedInt64>(v), width);
  }

  bool writable();

  TextFile& f_;
  bool line_end_;
};

// One output statement on standard output or on a text file; `writeln` ends the line (CR LF).
inline Writer write() { return Writer(output, false); }
inline Writer writeln() { return Writer(output, true); }
inline Writer write(TextFile& f) { return Writer(f, false); }
inline Writer writeln(TextFile& f) { return Writer(f, true); }

// ---- Reading ----
void read(TextFile& f, UncheckedInt64& x);  // whole number, 32-bit
template <UncheckedInt64 Lo, UncheckedInt64 Hi, int E>
void read(TextFile& f, Ranged<Lo, Hi, E>& x) {
  UncheckedInt64 v;
  read(f, v);
  x = v;  // the store's range check (201)
}
void read(TextFile& f, Real& x);
void read(TextFile& f, Char& c);
void read_text(TextFile& f, Char* dest, int capacity, int& len);
template <int N>
void read(TextFile& f, Str<N>& s) {
  Char tmp[N];
  int len = 0;
  read_text(f, tmp, N, len);
  s = TextView(tmp, len);
}
// Drops the rest of the line.
void read_line_end(TextFile& f);

template <class... T>
void read(T&... xs) {
  (read(input, xs), ...);
}
template <class... T>
void readln(TextFile& f, T&... xs) {
  (read(f, xs), ...);
  read_line_end(f);
}
template <class... T>
void readln(T&... xs) {
  readln(input, xs...);
}
// A number read from its own line and handed back, for a store made after the read: an array
// element whose index is tested only once its value has been read.
inline Whole32 readln_whole(TextFile& f = input) {
  UncheckedInt64 x = 0;
  readln(f, x);
  return static_cast<std::int32_t>(x);  // a number read always fits 32 bits
}
inline Real readln_real(TextFile& f = input) {
  Real x;
  readln(f, x);
  return x;
}

bool eof(TextFile& f = input);
bool eoln(TextFile& f = input);

// ---- Text files ----
void bind(TextFile& f, TextView name);
void open_read(TextFile& f);  // an existing file, for reading
void create(TextFile& f);     // created or emptied, for writing
void close(TextFile& f);

}  // namespace rt
