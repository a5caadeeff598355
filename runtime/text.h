// Bounded texts: a length byte and up to N characters of code page 852. Assignment and
// concatenation cut silently at N (255 for intermediate results); comparison is byte by byte on
// unsigned codes, then by length.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cp852.h"
#include "real.h"
#include "whole.h"

namespace rt {

// A read-only look at some characters: what every text operation takes.
struct TextView {
  const Char* p = nullptr;
  int len = 0;

  constexpr TextView() = default;
  constexpr TextView(const Char* p_, int n) : p(p_), len(n) {}
  template <std::size_t N>
  TextView(const Lit<N>& s) : p(s.b), len(Lit<N>::len) {}
  TextView(const Char& c) : p(&c), len(1) {}
};

template <int N>
class Str {
  static_assert(N >= 1 && N <= 255);

 public:
  static constexpr int capacity = N;
  Str() = default;
  Str(TextView t) { assign(t); }
  template <std::size_t M>
  Str(const Lit<M>& t) {
    assign(t);
  }
  template <int M>
  Str(const Str<M>& s) {
    assign(s.view());
  }
  Str& operator=(TextView t) {
    assign(t);
    return *this;
  }
  template <std::size_t M>
  Str& operator=(const Lit<M>& t) {
    assign(t);
    return *this;
  }
  template <int M>
  Str& operator=(const Str<M>& s) {
    assign(s.view());
    return *this;
  }
  operator TextView() const { return view(); }
  // A length byte above N (a record read from a file as its memory image) never reaches past
  // the text's own N characters.
  TextView view() const { return {ch_, len_ < N ? len_ : N}; }

  int length() const { return view().len; }
  // Sets the length byte of a text built character by character (its characters are already in
  // place); a length outside 0..255 stops with 201, one above N is read as N.
  void set_length(UncheckedInt64 n) {
    if (n < 0 || n > 255) run_error(err_range);
    len_ = static_cast<std::uint8_t>(n);
  }
  // The character at position i (1..N, checked against the declared size, not the length).
  Char& operator[](UncheckedInt64 i) {
    if (i < 1 || i > N) run_error(err_range);
    return ch_[i - 1];
  }
  const Char& operator[](UncheckedInt64 i) const {
    if (i < 1 || i > N) run_error(err_range);
    return ch_[i - 1];
  }
  const Char* data() const { return ch_; }
  // The storage as a program that indexes it directly sees it: position 0 is the length byte,
  // 1..N the characters (those past the length as they were left). Checked against 0..N.
  Char storage(UncheckedInt64 i) const {
    if (i < 0 || i > N) run_error(err_range);
    return i == 0 ? len_ : ch_[i - 1];
  }

 private:
  void assign(TextView t) {
    int n = t.len < N ? t.len : N;
    std::memmove(ch_, t.p, static_cast<std::size_t>(n));
    len_ = static_cast<std::uint8_t>(n);
  }
  std::uint8_t len_ = 0;
  Char ch_[N]{};
};
static_assert(sizeof(Str<20>) == 21);

using String = Str<255>;

Whole32 length(TextView t);
// Concatenation, cut at 255.
String operator+(TextView a, TextView b);
int compare(TextView a, TextView b);
inline bool operator==(TextView a, TextView b) { return compare(a, b) == 0; }
inline bool operator!=(TextView a, TextView b) { return compare(a, b) != 0; }
inline bool operator<(TextView a, TextView b) { return compare(a, b) < 0; }
inline bool operator>(TextView a, TextView b) { return compare(a, b) > 0; }
inline bool operator<=(TextView a, TextView b) { return compare(a, b) <= 0; }
inline bool operator>=(TextView a, TextView b) { return compare(a, b) >= 0; }

// count characters from position index (1-based); past the end gives fewer or none.
String copy(TextView s, UncheckedInt64 index, UncheckedInt64 count);
// Position of the first occurrence of sub in s, 0 when absent.
Whole32 pos(TextView sub, TextView s);
// A whole number as its decimal text.
String int_to_text(UncheckedInt64 x);

// Text to number, as typed into a text and converted afterwards: the value and the position of
// the first character that does not fit (0 on success; on failure the value is 0). The target
// is a real, a 32-bit or a 16-bit whole number; the 16-bit conversion cuts a value with a base
// prefix to its low 16 bits, and any other value is range-checked into its variable (201).
int text_to_number_code(TextView t, long double& value);
int text_to_number_code(TextView t, std::int32_t& value, bool to_16_bits);
template <class Number>
void text_to_number(TextView t, Number& value, Int16& code) {
  int at;
  if constexpr (std::is_same_v<Number, Real>) {
    long double v;
    at = text_to_number_code(t, v);
    value = at ? 0.0L : v;
  } else {
    static_assert(std::is_same_v<Number, Int32> || std::is_same_v<Number, Int16>);
    std::int32_t v;
    at = text_to_number_code(t, v, std::is_same_v<Number, Int16>);
    value = at ? 0 : v;
  }
  code = at;
}

String erase_chars(TextView s, UncheckedInt64 index, UncheckedInt64 count);
String insert_chars(TextView src, TextView s, UncheckedInt64 index);
// Removes count characters from position index.
template <int N>
void erase(Str<N>& s, UncheckedInt64 index, UncheckedInt64 count) {
  s = erase_chars(s, index, count);
}
// Inserts src before position index, cutting at the capacity.
template <int N>
void insert(TextView src, Str<N>& s, UncheckedInt64 index) {
  s = insert_chars(src, s, index);
}

}  // namespace rt
