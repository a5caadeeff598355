#include "io.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "fileio.h"
#include "realtext.h"

namespace rt {

TextFile input(0, FileMode::input);
TextFile output(1, FileMode::output);

namespace {

InputSource console_in = nullptr;
OutputSink console_out = nullptr;
TextFile* open_outputs = nullptr;  // text files open for output, other than standard output
int exhausted_reads = 0;

constexpr unsigned char CR = 13, LF = 10, EOF_MARK = 26;

bool reads_standard_input(const TextFile& f) { return f.fd == 0; }
// A text file opened on standard output under an empty name, beside `output` itself.
bool shares_standard_output(const TextFile& f) { return f.fd == 1 && &f != &output; }
// Standard input has one buffer, whichever file variable reads it, so no typed byte is lost
// between them.
TextFile& byte_source(TextFile& f) { return reads_standard_input(f) ? input : f; }

// A signal handler walks the list of open outputs: each change of it is one store, made after
// what it links is complete.
void link_output(TextFile& f) {
  if (&f == &output) return;
  catch_ending_signals();
  f.next_open = open_outputs;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  open_outputs = &f;
}
void unlink_output(TextFile& f) {
  for (TextFile** p = &open_outputs; *p; p = &(*p)->next_open)
    if (*p == &f) {
      *p = f.next_open;
      break;
    }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  f.next_open = nullptr;
}

// ---- raw bytes ----
// Whether a read that failed with errno e should simply be tried again: interrupted, or a
// non-blocking handle with no data yet, which is waited for here.
bool try_again(int fd, int e) {
  if (e == EINTR) return true;
  if (e != EAGAIN && e != EWOULDBLOCK) return false;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
  return true;
}

// Whether the file is one the program named, which it may cut back.
bool is_disk_file(const TextFile& f) { return f.fd > 2; }

// Writes bytes to the file's handle. A disk file that takes only part of them is cut back to
// the end of its last line (its last CR LF: the texts written hold no other LF), so that it
// never ends in half a line. Returns whether all went out. Safe in a signal handler.
bool write_out(TextFile& f, const unsigned char* b, int n) {
  auto size = static_cast<std::size_t>(n);
  std::size_t taken = write_all(f.fd, b, size);
  if (is_disk_file(f)) {
    for (std::size_t i = taken; i-- > 0;)
      if (b[i] == LF) {
        f.whole_lines = f.written + static_cast<long long>(i) + 1;
        break;
      }
    f.written += static_cast<long long>(taken);
    if (taken < size && f.written > f.whole_lines) ::ftruncate(f.fd, f.whole_lines);
  }
  return taken == size;
}

void write_bytes(TextFile& f, const unsigned char* b, int n) {
  if (f.fd == 1 && console_out && f.console) {
    console_out(b, n);
    return;
  }
  if (!write_out(f, b, n)) io_fail(err_write_failed);
}

void put(TextFile& f, const Char* p, int n) {
  while (n > 0) {
    if (f.end == sizeof f.buf) flush(f);
    int k = std::min<int>(n, static_cast<int>(sizeof f.buf) - f.end);
    std::memcpy(f.buf + f.end, p, static_cast<size_t>(k));
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the bytes stand before the end moves
    f.end += k;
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
  if (f.ended) return false;
  ssize_t n;
  if (reads_standard_input(f) && console_in && f.console) {
    n = console_in(f.buf, sizeof f.buf);
  } else {
    do n = ::read(f.fd, f.buf, sizeof f.buf);
    while (n < 0 && try_again(f.fd, errno));
  }
  f.pos = 0;
  f.end = n > 0 ? static_cast<int>(n) : 0;
  if (n <= 0) f.ended = true;
  return n > 0;
}

// The next byte without taking it, or -1 at the end of the input.
int peek(TextFile& f) {
  TextFile& s = byte_source(f);
  if (s.pos < s.end || fill(s)) return s.buf[s.pos];
  return -1;
}
void take(TextFile& f) { ++byte_source(f).pos; }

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

bool readable(const TextFile& f) { return may_use(f.mode, FileMode::input); }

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

namespace {
// While a buffer is being written out, an ending signal waits for it, so that no line is
// written twice or lost between the buffer and the file.
volatile sig_atomic_t writing_out = 0, waiting_signal = 0;
}  // namespace

void on_ending_signal(int sig) {
  if (writing_out)
    waiting_signal = sig;
  else
    end_by_signal(sig);
}

void flush(TextFile& f) {
  if (shares_standard_output(f)) flush(output);  // what came before goes out first
  if (f.end > 0 && (f.mode == FileMode::output) && f.fd >= 0) {
    sig_atomic_t outer = writing_out;  // standard output's own write-out may come first
    writing_out = 1;
    int n = f.end;
    f.end = 0;
    write_bytes(f, f.buf, n);
    writing_out = outer;
    if (!outer && waiting_signal) end_by_signal(waiting_signal);
  }
}

void write_out_whole_lines() {
  for (TextFile* f = open_outputs; f; f = f->next_open) {
    if (f->mode != FileMode::output || !is_disk_file(*f)) continue;
    int n = f->end;
    while (n > 0 && f->buf[n - 1] != LF) --n;
    if (n > 0) write_out(*f, f->buf, n);
  }
}

void flush_all() {
  for (TextFile* f = open_outputs; f; f = f->next_open) flush(*f);
  flush(output);
}

// ---- Writing ----
Writer::Writer(TextFile& f, bool line_end) : f_(f), line_end_(line_end) {}

// The file is checked when something is to be written, after the item's value was taken (so an
// item may read the pending result code itself).
bool Writer::writable() { return may_use(f_.mode, FileMode::output); }

Writer::~Writer() {
  if (!writable()) return;
  if (line_end_) {
    static const Char crlf[2] = {CR, LF};
    put(f_, crlf, 2);
  }
  // A file sharing standard output keeps its statements in order with output's own.
  if (f_.console || shares_standard_output(f_)) flush(f_);
  io_check();
}

Writer& Writer::text(TextView t, int width) {
  if (writable()) {
    pad(f_, width - t.len);
    put(f_, t.p, t.len);
  }
  return *this;
}

Writer& Writer::whole(Whole x, int width) {
  String s = int_to_text(x);
  return text(s, width);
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
void read(TextFile& f, Whole& x) {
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
void bind(TextFile& f, TextView name) {
  f.name.assign(reinterpret_cast<const char*>(name.p), static_cast<size_t>(name.len));
}

namespace {
void open_text(TextFile& f, FileMode mode) {
  if (f.mode != FileMode::closed) close(f);
  if (io_pending()) return;
  f.pos = f.end = 0;
  f.ended = false;
  f.written = f.whole_lines = 0;
  if (f.name.empty()) {  // no disk file: standard input or output
    f.fd = mode == FileMode::input ? 0 : 1;
    f.console = (mode == FileMode::input ? input : output).console;
  } else {
    int fd = open_named(f.name, mode == FileMode::input ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return;
    f.fd = fd;
    f.console = false;
  }
  f.mode = mode;
  if (mode == FileMode::output) link_output(f);
}

// Closing without the checks: an output file is written out and leaves the list.
void release(TextFile& f) {
  if (f.mode == FileMode::output) {
    flush(f);
    unlink_output(f);
  }
  if (f.fd > 2) ::close(f.fd);
  f.fd = -1;
  f.mode = FileMode::closed;
  f.pos = f.end = 0;
}
}  // namespace

void open_read(TextFile& f) { open_text(f, FileMode::input); }
void create(TextFile& f) { open_text(f, FileMode::output); }

void close(TextFile& f) {
  if (!may_use(f.mode, FileMode::inout)) return;
  release(f);
  io_check();
}

TextFile::~TextFile() { release(*this); }

}  // namespace rt
