// The terminal layer. Redirected standard input and output are byte-exact; a terminal shows and
// takes UTF-8, so code page 852 bytes are translated on the way, and Enter gives CR LF as the
// course's console did.
#include "terminal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "io.h"
#include "start.h"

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

void terminal_write(const char* s, int n) {
  while (n > 0) {
    ssize_t k = ::write(1, s, static_cast<size_t>(n));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return;
    s += k;
    n -= static_cast<int>(k);
  }
}

void terminal_write_cp852(const unsigned char* b, int n) {
  char out[1024];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (k > static_cast<int>(sizeof out) - 4) {
      terminal_write(out, k);
      k = 0;
    }
    k += utf8_encode(b[i], out + k);
  }
  terminal_write(out, k);
}

int Utf8Decoder::feed(unsigned char b) {
  if (need == 0) {
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0)
      code = b & 0x1F, need = 1;
    else if ((b & 0xF0) == 0xE0)
      code = b & 0x0F, need = 2;
    else if ((b & 0xF8) == 0xF0)
      code = b & 0x07, need = 3;
    else
      return '?';
    return -1;
  }
  if ((b & 0xC0) != 0x80) {
    need = 0;
    return '?';
  }
  code = (code << 6) | (b & 0x3F);
  if (--need > 0) return -1;
  int c = unicode_to_cp852(code);
  return c < 0 ? '?' : c;
}

namespace {

// A cooked terminal line: UTF-8 in, code page 852 out, LF becoming CR LF.
int read_cooked(unsigned char* buf, int max) {
  static Utf8Decoder dec;
  int n = 0;
  // Each typed byte gives at most two (LF: CR LF), so half of buf is read at a time.
  unsigned char raw[128];
  size_t want = std::min(sizeof raw, static_cast<size_t>(max) / 2);
  ssize_t k;
  do k = ::read(0, raw, want);
  while (k < 0 && errno == EINTR);
  if (k <= 0) return 0;
  for (ssize_t i = 0; i < k; ++i) {
    if (raw[i] == '\n') {
      buf[n++] = 13;
      buf[n++] = 10;
      continue;
    }
    int c = dec.feed(raw[i]);
    if (c >= 0) buf[n++] = static_cast<unsigned char>(c);
  }
  return n;
}

}  // namespace

void start_terminal() {
  if (output.console) set_console_output(terminal_write_cp852);
  if (input.console) set_console_input(read_cooked);
}

}  // namespace rt
