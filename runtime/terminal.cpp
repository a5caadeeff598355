// The terminal layer. Redirected standard input and output are byte-exact; a terminal shows and
// takes UTF-8, so code page 852 bytes are translated on the way, and Enter gives CR LF, the line
// end that the programs read.
#include "terminal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "filecore.h"
#include "textfile_internal.h"

namespace rt {

int utf8_encode(Char c, char out[4]) {
  char32_t u = cp852_to_unicode(c);
  if (u < 0x80) {
    out[0] = static_cast<char>(u);
    return 1;
  }
  if (u < 0x800) {
    out[0] = static_cast<char>(0xC0 | (u >> 6));
    out[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (u >> 12));
  out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (u & 0x3F));
  return 3;
}

namespace {
std::atomic<int> never_wait_fd{terminal_waits};
}  // namespace

int terminal_writes_never_wait(int fd) { return never_wait_fd.exchange(fd); }

// What a terminal does not take is lost: a failed write to a terminal is not the program's
// failure.
void terminal_write(const char* s, int n) {
  int fd = never_wait_fd.load();
  if (fd == terminal_waits)
    write_all(1, s, static_cast<std::size_t>(n));
  else if (fd >= 0)
    write_all(fd, s, static_cast<std::size_t>(n), false);
}

void terminal_write_cp852(const unsigned char* b, int n) {
  char out[1024];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (k > static_cast<int>(sizeof out) - 4) {
      terminal_write(out, k);
      k = 0;
    }
    if (shown_as_caret(b[i])) {
      out[k++] = '^';
      out[k++] = static_cast<char>(caret_letter(b[i]));
    } else {
      k += utf8_encode(b[i], out + k);
    }
  }
  terminal_write(out, k);
}

int Utf8Decoder::feed(unsigned char b, Char out[2]) {
  int n = 0;
  if (need > 0) {
    if (b >= lo && b <= hi) {
      code = (code << 6) | (b & 0x3F);
      lo = 0x80, hi = 0xBF;
      if (--need > 0) return 0;
      int c = unicode_to_cp852(code);
      out[0] = c < 0 ? replacement : static_cast<Char>(c);
      return 1;
    }
    need = 0;
    out[n++] = replacement;
  }
  if (b < 0x80) {
    out[n++] = b;
    return n;
  }
  // The first continuation byte's range rules out overlong forms, surrogates and code points
  // past U+10FFFF.
  lo = 0x80, hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    code = b & 0x1F, need = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    code = b & 0x0F, need = 2;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    code = b & 0x07, need = 3;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    out[n++] = replacement;
  }
  return n;
}

namespace {

// A cooked terminal line: UTF-8 in, code page 852 out, LF becoming CR LF.
int read_cooked(unsigned char* buf, int max) {
  static Utf8Decoder dec;
  static bool ended = false;  // the end of input came with a sequence unfinished
  if (ended) {
    ended = false;
    return 0;
  }
  // Each typed byte gives at most three (a replacement, then LF as CR LF), so a third of buf is
  // read at a time.
  unsigned char raw[85];
  size_t want = std::min(sizeof raw, static_cast<size_t>(max) / 3);
  int n = 0;
  while (n == 0) {  // a read may end inside a sequence, completing nothing yet
    ssize_t k = read_some(0, raw, want);
    if (k <= 0) {
      if (!dec.finish()) return 0;
      ended = true;
      buf[0] = Utf8Decoder::replacement;
      return 1;
    }
    for (ssize_t i = 0; i < k; ++i) {
      Char out[2];
      for (int j = 0, m = dec.feed(raw[i], out); j < m; ++j) {
        if (out[j] == '\n') buf[n++] = 13;
        buf[n++] = out[j];
      }
    }
  }
  return n;
}

}  // namespace

void start_terminal() {
  if (on_terminal(output)) set_console_output(terminal_write_cp852);
  if (on_terminal(input)) set_console_input(read_cooked);
}

}  // namespace rt
