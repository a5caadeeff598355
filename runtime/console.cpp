#include "console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io.h"
#include "start.h"
#include "terminal.h"

namespace console {

namespace {

constexpr int max_line = 254;

termios saved;
bool raw_mode = false;

void restore_terminal() {
  if (raw_mode) tcsetattr(0, TCSAFLUSH, &saved);
}

void enter_raw_mode() {
  if (tcgetattr(0, &saved) != 0) return;
  termios t = saved;
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(0, TCSAFLUSH, &t) == 0) {
    raw_mode = true;
    rt::console_module_end = restore_terminal;
  }
}

int read_byte(int timeout_ms) {
  if (timeout_ms >= 0) {
    pollfd p{0, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return -1;
  }
  unsigned char b;
  ssize_t k;
  do k = ::read(0, &b, 1);
  while (k < 0 && errno == EINTR);
  return k == 1 ? b : -2;
}

enum Key {
  key_char,
  key_enter,
  key_backspace,
  key_escape,
  key_left,
  key_right,
  key_home,
  key_end,
  key_none,
  key_eof
};

// One key: a character (in code page 852), an editing key, or nothing of use.
Key read_key(rt::Char& ch) {
  static rt::Utf8Decoder dec;
  for (;;) {
    int b = read_byte(-1);
    if (b == -2) return key_eof;
    if (b == 13 || b == 10) return key_enter;
    if (b == 8 || b == 127 || b == 19) return key_backspace;  // Backspace, Ctrl-S
    if (b == 25) return key_escape;                           // Ctrl-Y
    if (b == 27) {
      int b2 = read_byte(30);
      if (b2 < 0) return key_escape;
      if (b2 != '[' && b2 != 'O') return key_none;
      int b3 = read_byte(30);
      switch (b3) {
        case 'D':
          return key_left;
        case 'C':
          return key_right;
        case 'H':
          return key_home;
        case 'F':
          return key_end;
        case 'M':
          return key_enter;  // the keypad's Enter in application mode
      }
      if (b3 >= '0' && b3 <= '9') {
        int b4 = read_byte(30);
        if (b4 == '~') {
          if (b3 == '1' || b3 == '7') return key_home;
          if (b3 == '4' || b3 == '8') return key_end;
        }
      }
      return key_none;
    }
    if (b < 32) continue;  // Ctrl-Z and the other control keys are ignored
    int c = dec.feed(static_cast<unsigned char>(b));
    if (c < 0) continue;
    ch = static_cast<rt::Char>(c);
    return key_char;
  }
}

void echo(const rt::Char* b, int n) {
  if (rt::output.console) rt::terminal_write_cp852(b, n);
}
void echo_raw(const char* s) {
  if (rt::output.console) rt::terminal_write(s, static_cast<int>(std::strlen(s)));
}
void cursor_left(int n) {
  for (; n > 0; --n) echo_raw("\b");
}

// The line editor: typed characters overwrite the text at the cursor, the line is delivered
// with CR LF when Enter is pressed, wherever the cursor stands.
int edit_line(unsigned char* buf, int max) {
  static unsigned char pending[max_line + 2];
  static int pending_len = 0, pending_pos = 0;
  if (pending_pos == pending_len) {
    rt::Char line[max_line];
    int len = 0, cur = 0;
    for (bool done = false; !done;) {
      rt::Char ch = 0;
      switch (read_key(ch)) {
        case key_eof:
          if (len == 0) return 0;
          done = true;
          break;
        case key_enter:
          done = true;
          break;
        case key_char:
          if (cur < max_line) {
            line[cur] = ch;
            echo(&ch, 1);
            if (++cur > len) len = cur;
          }
          break;
        case key_backspace:
          if (cur == len && len > 0) {
            --len, --cur;
            echo_raw("\b \b");
          }
          break;
        case key_escape:
          cursor_left(cur);
          for (int i = 0; i < len; ++i) echo_raw(" ");
          cursor_left(len);
          len = cur = 0;
          break;
        case key_left:
          if (cur > 0) --cur, cursor_left(1);
          break;
        case key_right:
          if (cur < len) echo(&line[cur++], 1);
          break;
        case key_home:
          cursor_left(cur);
          cur = 0;
          break;
        case key_end:
          echo(line + cur, len - cur);
          cur = len;
          break;
        case key_none:
          break;
      }
    }
    echo_raw("\r\n");
    std::memcpy(pending, line, static_cast<size_t>(len));
    pending[len] = 13;
    pending[len + 1] = 10;
    pending_len = len + 2;
    pending_pos = 0;
  }
  int n = pending_len - pending_pos < max ? pending_len - pending_pos : max;
  std::memcpy(buf, pending + pending_pos, static_cast<size_t>(n));
  pending_pos += n;
  return n;
}

void take_over_console() {
  if (rt::input.console) {
    enter_raw_mode();
    if (raw_mode) rt::set_console_input(edit_line);
  }
}

// Contained in a program, the module takes over the console as soon as the program starts.
const bool installed = (rt::console_module_start = take_over_console, true);

}  // namespace

void clear_screen() {
  if (rt::output.console) echo_raw("\x1b[2J\x1b[H");
}

}  // namespace console
