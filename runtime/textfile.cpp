#include "textfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "filecore.h"
#include "realtext.h"
#include "signals.h"
#include "textfile_internal.h"

namespace rt {

// Open from the start, on the standard handles; a program's own files start closed.
TextFile standard_file(int handle, FileMode m) { return TextFile(handle, m); }

TextFile input = standard_file(0, FileMode::input);
TextFile output = standard_file(1, FileMode::output);

namespace {

// Standard output is a disk file: written out at an ending signal as at the end, and its
// write-out a bounded write.
bool output_on_disk = false;
InputSource console_in = nullptr;
OutputSink console_out = nullptr;
std::atomic<TextFile*> open_outputs{nullptr};  // text files open for output, but standard output
int exhausted_reads = 0;

constexpr unsigned char CR = 13, LF = 10, EOF_MARK = 26;

bool reads_standard_input(const TextFile& f) { return state(f).fd == 0; }
// A text file opened on standard output under an empty name, beside `output` itself.
bool shares_standard_output(const TextFile& f) { return state(f).fd == 1 && &f != &output; }
// Standard input has one buffer, whichever file variable reads it, so no typed byte is lost
// between them.
TextFile& byte_source(TextFile& f) { return reads_standard_input(f) ? input : f; }

// A signal handler walks the list of open outputs: each change of it is one store, made after
// what it links is complete.
void link_output(TextFile& f) {
  if (&f == &output) return;
  catch_ending_signals();
  state(f).next_open = open_outputs.load();
  open_outputs = &f;
}
void unlink_output(TextFile& f) {
  auto& s = state(f);
  for (std::atomic<TextFile*>* p = &open_outputs; *p; p = &state(*p->load()).next_open)
    if (*p == &f) {
      *p = s.next_open.load();
      break;
    }
  s.next_open = nullptr;
}

// ---- raw bytes ----
// Writes bytes to the file's handle; a disk file is kept in complete lines. Returns whether all
// went out (a terminal takes what it can, and that is no failure of the program).
bool write_bytes(TextFile& f, const unsigned char* b, int n) {
  auto& s = state(f);
  if (s.fd == 1 && console_out && s.console) {
    console_out(b, n);
    return true;
  }
  return write_units(s.fd, s.disk, b, static_cast<std::size_t>(n), Unit::line);
}

void put(TextFile& f, const Char* p, int n) {
  auto& s = state(f);
  while (n > 0) {
    int end = s.end.load(std::memory_order_relaxed);
    if (end == sizeof s.buf) {
      flush(f);
      if (io_pending()) return;  // the write-out failed: the rest of the item goes nowhere
      end = 0;
    }
    int k = std::min<int>(n, static_cast<int>(sizeof s.buf) - end);
    std::memcpy(s.buf + end, p, static_cast<size_t>(k));
    s.end.store(end + k, std::memory_order_release);  // the bytes stand before the end moves
    p += k;
    n -= k;
  }
}
void pad(TextFile& f, int n) {
  static const Char blanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                  ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (; n > 0; n -= 16) put(f, blanks, n < 16 ? n : 16);
}

bool fill(TextFile& f) {
  auto& s = state(f);
  if (s.ended) return false;
  ssize_t n;
  if (reads_standard_input(f) && console_in && s.console) {
    n = console_in(s.buf, sizeof s.buf);
  } else {
    n = read_some(s.fd, s.buf, sizeof s.buf);
  }
  s.pos = 0;
  s.end = n > 0 ? static_cast<int>(n) : 0;
  if (n <= 0) s.ended = true;
  return n > 0;
}

// The next byte without taking it, or -1 at the end of the input.
int peek(TextFile& f) {
  TextFile& source = byte_source(f);
  auto& s = state(source);
  if (s.pos < s.end || fill(source)) return s.buf[s.pos];
  return -1;
}
void take(TextFile& f) { ++state(byte_source(f)).pos; }

bool at_end(TextFile& f) {
  int c = peek(f);
  return c < 0 || c == EOF_MARK;
}

// A read of a value that finds standard input exhausted gets its end-of-input value (0, byte 26,
// an empty text) the first time; the next such read stops the program, so that no loop can
// wait on it forever.
void note_exhausted(const TextFile& f) {
  if (reads_standard_input(f) && ++exhausted_reads > 1) run_error(err_read_past_end);
}

bool readable(const TextFile& f) { return may_use(state(f).mode, FileMode::input); }

// Skips blanks, tabs, line ends and empty lines, then collects a number's bytes up to the next
// byte of code 32 or below, which stays unread. Returns whether anything was skipped.
bool collect_number(TextFile& f, std::string& s) {
  bool skipped = false;
  for (int c; (c = peek(f)) >= 0 && c != EOF_MARK && c <= 32; take(f)) skipped = true;
  for (int c; (c = peek(f)) > 32 && s.size() < 255; take(f)) s.push_back(static_cast<char>(c));
  return skipped;
}

}  // namespace

void set_console_input(InputSource src) { console_in = src; }
void set_console_output(OutputSink sink) { console_out = sink; }

bool on_terminal(const TextFile& f) { return state(f).console; }

void flush(TextFile& f) {
  if (shares_standard_output(f)) flush(output);  // what came before goes out first
  auto& s = state(f);
  if (s.end == 0 || s.mode != FileMode::output || s.fd < 0) return;
  bool all_out;
  {
    // An ending signal finds the bytes either still in the buffer or in the file, never both.
    BoundedWrite held(s.disk.regular || (s.fd == 1 && output_on_disk));
    all_out = write_bytes(f, s.buf, s.end);
    s.end = 0;
  }
  if (!all_out) io_fail(err_write_failed);
}

void note_standard_files() {
  state(input).console = isatty(0) == 1;
  state(output).console = isatty(1) == 1;
  struct stat st;
  output_on_disk = ::fstat(1, &st) == 0 && S_ISREG(st.st_mode);
  if (output_on_disk) catch_ending_signals();
}

namespace {
// Standard output's bytes, all of them, as the end writes them out.
void write_out_all(TextFile& f) {
  auto& s = state(f);
  if (int n = s.end) write_all(1, s.buf, static_cast<std::size_t>(n));
  s.end = 0;
}

// How many of the buffered bytes make complete lines: those up to the last line feed.
int complete_lines(const TextFile& f) {
  auto& s = state(f);
  int n = s.end;
  while (n > 0 && s.buf[n - 1] != LF) --n;
  return n;
}
}  // namespace

void write_out_complete_lines() {
  if (output_on_disk) write_out_all(output);  // what a file sharing it holds came after
  for (TextFile* f = open_outputs; f; f = state(*f).next_open) {
    auto& s = state(*f);
    if (s.mode != FileMode::output) continue;
    if (shares_standard_output(*f) && output_on_disk) write_out_all(*f);
    if (!s.disk.regular) continue;
    if (int n = complete_lines(*f))
      write_units(s.fd, s.disk, s.buf, static_cast<std::size_t>(n), Unit::line);
    s.end = 0;
    cut_back(s.fd, s.disk);
  }
}

// ---- Writing ----
Writer::Writer(TextFile& f, bool line_end) : f_(f), line_end_(line_end) {}

// The file is checked when something is to be written, after the item's value was taken (so an
// item may read the pending result code itself).
bool Writer::writable() { return may_use(state(f_).mode, FileMode::output); }

Writer::~Writer() {
  if (!writable()) return;
  if (line_end_) {
    static const Char crlf[2] = {CR, LF};
    put(f_, crlf, 2);
  }
  // A file sharing standard output keeps its statements in order with output's own.
  if (state(f_).console || shares_standard_output(f_)) flush(f_);
  io_check();
}

Writer& Writer::text(TextView t, int width) {
  if (writable()) {
    pad(f_, width - t.len);
    put(f_, t.p, t.len);
  }
  return *this;
}

Writer& Writer::integer(UncheckedInt64 x, int width) {
  char digits[kDecimalMax];
  int n = to_decimal(x, digits);
  return text(TextView(reinterpret_cast<const Char*>(digits), n), width);
}

Writer& Writer::operator<<(bool b) { return boolean(b, 0); }

Writer& Writer::boolean(bool b, int width) {
  return b ? text("TRUE"_t, width) : text("FALSE"_t, width);
}

Writer& Writer::real(long double x, RealKind k, std::optional<int> width, std::optional<int> dec) {
  const RealText s = real_to_text(x, k, width, dec);
  if (writable()) {
    pad(f_, s.blanks);
    put(f_, reinterpret_cast<const Char*>(s.chars), s.length);
  }
  return *this;
}

// ---- Reading ----
void read(TextFile& f, UncheckedInt64& x) {
  x = 0;
  if (!readable(f)) return;
  std::string s;
  collect_number(f, s);
  if (s.empty()) {  // the end of the input: 0 without error
    note_exhausted(f);
    return;
  }
  std::int32_t v;
  if (text_to_int32(s, v) != 0) return io_fail(err_invalid_number);
  x = v;
}

void read(TextFile& f, Real& x) {
  x = 0;
  if (!readable(f)) return;
  std::string s;
  bool skipped = collect_number(f, s);
  if (s.empty()) {
    if (!(skipped && at_end(f))) return io_fail(err_invalid_number);
    note_exhausted(f);
    return;
  }
  long double v;
  if (text_to_real(s, v) != 0) return io_fail(err_invalid_number);
  x = v;
}

void read(TextFile& f, Char& c) {
  c = 0;
  if (!readable(f)) return;
  int b = peek(f);
  if (b < 0) {
    note_exhausted(f);
    c = EOF_MARK;
    return;
  }
  take(f);
  c = static_cast<Char>(b);
}

void read_text(TextFile& f, Char* dest, int capacity, int& len) {
  len = 0;
  if (!readable(f)) return;
  if (at_end(f)) note_exhausted(f);
  for (int c; len < capacity && (c = peek(f)) >= 0 && c != CR && c != LF && c != EOF_MARK && c != 0;
       take(f))
    dest[len++] = static_cast<Char>(c);
}

void read_line_end(TextFile& f) {
  if (!readable(f)) return;
  for (int c; (c = peek(f)) >= 0 && c != EOF_MARK;) {
    take(f);
    if (c == LF) break;
    if (c == CR && peek(f) == LF) {
      take(f);
      break;
    }
  }
}

bool eof(TextFile& f) {
  if (!readable(f)) return true;
  return at_end(f);
}

bool eoln(TextFile& f) {
  if (!readable(f)) return true;
  int c = peek(f);
  return c < 0 || c == EOF_MARK || c == CR || c == LF;
}

// ---- Text files ----
void bind(TextFile& f, TextView name) { bind_core(state(f), name); }

namespace {
void open_text(TextFile& f, FileMode mode) {
  bool out = mode == FileMode::output;
  if (!open_core(f, out ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY, mode, out ? 1 : 0)) return;
  auto& s = state(f);
  s.pos = 0;
  s.end = 0;
  s.ended = false;
  // Under an empty name it reads or writes a standard handle, a terminal when that is one.
  s.console = s.name.empty() && state(out ? output : input).console;
  if (out) link_output(f);
}

// Closing without the checks: an output file is written out and leaves the list.
void release(TextFile& f) {
  auto& s = state(f);
  if (s.mode == FileMode::output) {
    flush(f);
    unlink_output(f);
  }
  close_core(s);
  s.pos = 0;
  s.end = 0;
}
}  // namespace

void write_out_and_close_all() {
  while (TextFile* f = open_outputs) release(*f);
  flush(output);
}

void close_all_in_complete_lines() {
  while (TextFile* f = open_outputs) {
    auto& s = state(*f);
    if (s.disk.regular) {
      s.end = complete_lines(*f);
      flush(*f);
      cut_back(s.fd, s.disk);  // the unfinished line's start, written out with an earlier buffer
    }
    release(*f);
  }
  flush(output);
}

void open_read(TextFile& f) { open_text(f, FileMode::input); }
void create(TextFile& f) { open_text(f, FileMode::output); }

void close(TextFile& f) {
  if (!may_use(state(f).mode, FileMode::inout)) return;
  release(f);
  io_check();
}

TextFile::~TextFile() { release(*this); }

}  // namespace rt
