#include "io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "realtext.h"
#include "terminal.h"

namespace rt {

TextFile input = [] {
  TextFile f;
  f.fd = 0;
  f.mode = FileMode::input;
  return f;
}();
TextFile output = [] {
  TextFile f;
  f.fd = 1;
  f.mode = FileMode::output;
  return f;
}();

namespace {

int pending = 0;
bool checks_on = true;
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

void link_output(TextFile& f) {
  if (&f == &output) return;
  f.next_open = open_outputs;
  open_outputs = &f;
}
void unlink_output(TextFile& f) {
  for (TextFile** p = &open_outputs; *p; p = &(*p)->next_open)
    if (*p == &f) {
      *p = f.next_open;
      break;
    }
  f.next_open = nullptr;
}

// ---- raw bytes ----
// Whether a call that failed with errno e should simply be tried again: interrupted, or a
// non-blocking handle with no data (or no room) yet, which is waited for here.
bool try_again(int fd, int e, short events) {
  if (e == EINTR) return true;
  if (e != EAGAIN && e != EWOULDBLOCK) return false;
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
  return true;
}

void write_bytes(TextFile& f, const unsigned char* b, int n) {
  if (f.fd == 1 && console_out && f.console) {
    console_out(b, n);
    return;
  }
  while (n > 0) {
    ssize_t k = ::write(f.fd, b, static_cast<size_t>(n));
    if (k < 0 && try_again(f.fd, errno, POLLOUT)) continue;
    if (k <= 0) {
      io_fail(err_write_failed);
      return;
    }
    b += k;
    n -= static_cast<int>(k);
  }
}

void put(TextFile& f, const Char* p, int n) {
  while (n > 0) {
    if (f.end == sizeof f.buf) flush(f);
    int k = std::min<int>(n, static_cast<int>(sizeof f.buf) - f.end);
    std::memcpy(f.buf + f.end, p, static_cast<size_t>(k));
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
    while (n < 0 && try_again(f.fd, errno, POLLIN));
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

// A read of a value that finds standard input exhausted gets the value the rules give it the
// first time; the next such read stops the program, so no loop can wait on it forever.
void note_exhausted(const TextFile& f) {
  if (reads_standard_input(f) && ++exhausted_reads > 1) run_error(err_read_past_end);
}

// Checks that f may be read: 103 when closed, 104 when open for output.
bool readable(TextFile& f) {
  if (pending) return false;
  if (f.mode == FileMode::closed)
    io_fail(err_not_open);
  else if (f.mode != FileMode::input)
    io_fail(err_not_open_for_input);
  return pending == 0;
}

// Skips blanks, tabs, line ends and empty lines, then collects a number's bytes up to the next
// byte of code 32 or below, which stays unread. Returns whether anything was skipped.
bool collect_number(TextFile& f, std::string& s) {
  bool skipped = false;
  for (int c; (c = peek(f)) >= 0 && c != EOF_MARK && c <= 32; take(f)) skipped = true;
  for (int c; (c = peek(f)) > 32 && s.size() < 255; take(f)) s.push_back(static_cast<char>(c));
  return skipped;
}

}  // namespace

void io_checks(bool on) { checks_on = on; }
int io_result() {
  int n = pending;
  pending = 0;
  return n;
}
bool io_pending() { return pending != 0; }
void io_check() {
  if (checks_on && pending) run_error(io_result());
}
void io_fail(int n) {
  if (!pending) pending = n;
  io_check();
}

void set_console_input(InputSource src) { console_in = src; }
void set_console_output(OutputSink sink) { console_out = sink; }

std::string file_system_name(const std::string& name) {
  std::string path;
  for (char c : name) {
    char u[4];
    path.append(u, static_cast<size_t>(utf8_encode(static_cast<Char>(c), u)));
  }
  return path;
}

int open_error_number(int e, const std::string& name) {
  if (e == ENOENT) {
    // A missing folder on the way is "path not found", a missing file in an existing one "file
    // not found".
    auto slash = name.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat st;
      std::string folder = name.substr(0, slash);
      if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return err_path_not_found;
    }
  }
  return file_error_number(e);
}

int file_error_number(int e) {
  switch (e) {
    case ENOENT:
      return err_file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return err_path_not_found;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return err_access_denied;
    case ENOSPC:
    case EIO:
    case EFBIG:  // past the file-size limit
    case EPIPE:  // the reader has gone
      return err_write_failed;
    default:
      return 162;  // any other refusal of the file system
  }
}

void flush(TextFile& f) {
  if (shares_standard_output(f)) flush(output);  // what came before goes out first
  if (f.end > 0 && (f.mode == FileMode::output) && f.fd >= 0) {
    int n = f.end;
    f.end = 0;
    write_bytes(f, f.buf, n);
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
bool Writer::writable() {
  if (pending) return false;
  if (f_.mode == FileMode::closed)
    io_fail(err_not_open);
  else if (f_.mode != FileMode::output)
    io_fail(err_not_open_for_output);
  return pending == 0;
}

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

Writer& Writer::operator<<(bool b) { return formatted(b, 0, std::nullopt); }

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
  if (pending) return;
  f.pos = f.end = 0;
  f.ended = false;
  if (f.name.empty()) {  // no disk file: standard input or output
    f.fd = mode == FileMode::input ? 0 : 1;
    f.console = (mode == FileMode::input ? input : output).console;
  } else {
    if (f.name.find('\0') != std::string::npos) return io_fail(err_file_not_found);
    std::string path = file_system_name(f.name);
    int fd;
    do
      fd = mode == FileMode::input ? ::open(path.c_str(), O_RDONLY)
                                   : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return io_fail(open_error_number(errno, path));
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {  // a folder opens, but is no text
      ::close(fd);
      return io_fail(file_error_number(EISDIR));
    }
    f.fd = fd;
    f.console = false;
  }
  f.mode = mode;
  if (mode == FileMode::output) link_output(f);
}
}  // namespace

void open_read(TextFile& f) { open_text(f, FileMode::input); }
void create(TextFile& f) { open_text(f, FileMode::output); }

void close(TextFile& f) {
  if (pending) return;
  if (f.mode == FileMode::closed) return io_fail(err_not_open);
  if (f.mode == FileMode::output) {
    flush(f);
    unlink_output(f);
  }
  if (f.fd > 2) ::close(f.fd);
  f.fd = -1;
  f.mode = FileMode::closed;
  f.pos = f.end = 0;
  io_check();
}

}  // namespace rt
