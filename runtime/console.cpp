#include "console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fileio.h"
#include "io.h"
#include "start.h"
#include "terminal.h"

namespace console {

namespace {

constexpr int max_line = 254;

termios saved;                      // the terminal as the program found it
termios raw;                        // the editor's mode
volatile sig_atomic_t editing = 0;  // the editor has taken the terminal

// Only the foreground program sets the mode: in the background the call would stop it, and the
// shell gave the terminal its own settings when the program stopped.
bool in_foreground() { return tcgetpgrp(0) == getpgrp(); }

// Modes change with TCSANOW: neither waiting for output nor dropping what was typed ahead.
// Setting a mode twice does no harm, so a signal may come at any point between these calls.
void restore_terminal() {
  if (editing && in_foreground()) tcsetattr(0, TCSANOW, &saved);
}

// Back in the editor's mode after a stop, once the program has the terminal again: whatever
// stopped it, the shell may have reset the terminal meanwhile.
void retake_terminal() {
  if (editing && in_foreground()) tcsetattr(0, TCSANOW, &raw);
}

// SIGINT, SIGQUIT, SIGTERM, SIGHUP: the terminal is given back, then the signal ends the program
// as it would any other (the handler resets itself on entry).
void on_ending_signal(int sig) {
  restore_terminal();
  raise(sig);
}

void on_suspend(int) {
  int e = errno;
  restore_terminal();
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);  // stops here until continued
  signal(SIGTSTP, on_suspend);
  retake_terminal();
  errno = e;
}

void on_continue(int) {
  int e = errno;
  retake_terminal();
  errno = e;
}

// At the program's end: no signal may come between the restore and the exit (a continue would
// take raw mode again).
void end_editing() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  restore_terminal();
}

void catch_signal(int sig, void (*handler)(int), int flags) {
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  if (old.sa_handler == SIG_IGN) return;  // ignored from the start (nohup): left so
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

// Raw mode for the editor, but the terminal's interrupt and quit characters stay; its suspend
// character does not, since Ctrl-Z is a key the editor ignores.
void enter_raw_mode() {
  if (tcgetattr(0, &saved) != 0) return;
  raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
    catch_signal(sig, on_ending_signal, SA_RESETHAND | SA_NODEFER);
  catch_signal(SIGTSTP, on_suspend, SA_RESTART);
  catch_signal(SIGCONT, on_continue, SA_RESTART);
  editing = 1;
  if (tcsetattr(0, TCSANOW, &raw) != 0) {
    editing = 0;
    return;
  }
  rt::console_module_end = end_editing;
}

int held = -1;  // a byte read ahead that belongs to the next key

// The next typed byte; -1 when none came within timeout_ms (a negative timeout waits), -2 at
// the end of input.
int read_byte(int timeout_ms) {
  if (held >= 0) {
    int b = held;
    held = -1;
    return b;
  }
  if (timeout_ms >= 0) {
    pollfd p{0, POLLIN, 0};
    int r;
    do r = poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    if (r <= 0) return -1;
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

constexpr int sequence_gap_ms = 50;  // a lone Escape is told from a sequence by the pause after

// The key an escape sequence stands for, read after its ESC; the sequence is consumed whole.
// Keys with a modifier (Ctrl-Right: ESC [1;5C) are other keys, of no use to the editor.
Key read_sequence() {
  int b = read_byte(sequence_gap_ms);
  if (b < 0) return key_escape;
  if (b < 32 || b == 127) {  // Escape, then another key straight after (Escape again, Enter)
    held = b;
    return key_escape;
  }
  if (b != '[' && b != 'O') {  // Alt with a key, an accented letter taken whole
    rt::Utf8Decoder dec;
    rt::Char out[2];
    dec.feed(static_cast<unsigned char>(b), out);
    while (dec.pending()) {
      int c = read_byte(sequence_gap_ms);
      if (c < 0) break;
      if (c < dec.lo || c > dec.hi) {
        held = c;
        break;
      }
      dec.feed(static_cast<unsigned char>(c), out);
    }
    return key_none;
  }
  bool csi = b == '[';
  // Parameter bytes (digits, ";" and the like), intermediate bytes, then the final byte.
  int param[2] = {0, 0}, count = 0;
  bool unusual = false;  // private or intermediate bytes: no key of the editor's
  for (;;) {
    int c = read_byte(sequence_gap_ms);
    if (c < 0) return key_none;
    if (c >= '0' && c <= '9') {
      if (count < 2) param[count] = param[count] * 10 + (c - '0');
    } else if (c == ';') {
      ++count;
    } else if (c >= 0x20 && c <= 0x3F) {
      unusual = true;
    } else if (c == '[' && csi && param[0] == 0 && count == 0 && !unusual) {
      read_byte(sequence_gap_ms);  // the Linux console's F1-F5: ESC [ [ A..E
      return key_none;
    } else if (c >= 0x40 && c <= 0x7E) {
      // A modifier is the second parameter (ESC [1;5C), or for an SS3 key the first (ESC O5C).
      bool modified = count > 1 || (count == 1 && param[1] > 1) || (c != '~' && param[0] > 1);
      if (unusual || modified) return key_none;
      switch (c) {
        case 'D':
          return key_left;
        case 'C':
          return key_right;
        case 'H':
          return key_home;
        case 'F':
          return key_end;
        case 'M':
          return csi ? key_none : key_enter;  // the keypad's Enter in application mode
        case '~':
          if (param[0] == 1 || param[0] == 7) return key_home;
          if (param[0] == 4 || param[0] == 8) return key_end;
          return key_none;
      }
      return key_none;
    } else {  // a control byte cuts the sequence short and is a key of its own
      held = c;
      return key_none;
    }
  }
}

// One key: a character (in code page 852), an editing key, or nothing of use.
Key read_key(rt::Char& ch) {
  static rt::Utf8Decoder dec;
  for (;;) {
    int b = read_byte(-1);
    if (b == -2) {
      if (!dec.finish()) return key_eof;
      ch = rt::Utf8Decoder::replacement;
      return key_char;
    }
    if (dec.pending() && (b < dec.lo || b > dec.hi)) {
      // A sequence broken off: its replacement now, the byte that broke it as the next key.
      held = b;
      dec.finish();
      ch = rt::Utf8Decoder::replacement;
      return key_char;
    }
    if (b == 13 || b == 10) return key_enter;
    if (b == 8 || b == 127 || b == 19) return key_backspace;  // Backspace, Ctrl-S
    if (b == 25) return key_escape;                           // Ctrl-Y
    if (b == 27) return read_sequence();
    if (b < 32) continue;  // Ctrl-Z, Ctrl-D and the other control keys are ignored
    rt::Char out[2];       // one at most: a break is handled above
    if (dec.feed(static_cast<unsigned char>(b), out) == 0) continue;
    ch = out[0];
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

// The editor needs a terminal on both sides: with output redirected, the terminal's own line
// mode (with its echo) serves, as in every other program.
void take_over_console() {
  if (rt::input.console && rt::output.console) {
    enter_raw_mode();
    if (editing) rt::set_console_input(edit_line);
  }
}

// Contained in a program, the module takes over the console as soon as the program starts.
const bool installed = (rt::console_module_start = take_over_console, true);

}  // namespace

void clear_screen() {
  if (rt::output.console) echo_raw("\x1b[2J\x1b[H");
}

}  // namespace console
