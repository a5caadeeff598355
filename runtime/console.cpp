#include "console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "realtext.h"
#include "signals.h"
#include "start.h"
#include "terminal.h"
#include "textfile_internal.h"

namespace console {

namespace {

constexpr int max_line = 254;

termios saved;                      // the terminal as the program found it
termios raw;                        // the editor's mode
volatile sig_atomic_t editing = 0;  // the editor has taken the terminal
volatile sig_atomic_t typing = 0;   // a line is being typed
// A handle of its own on the terminal that never waits: what a signal handler writes goes
// there, so that a terminal that takes no output cannot hold the handler (what it does not
// take is dropped). Without one (no /proc, a terminal another user owns) a handler writes
// nothing at all.
int handler_out = -1;

// The program has the terminal's screen and settings to itself: it is the terminal's
// foreground job, or the terminal is not its controlling terminal at all (started in a session
// of its own: setsid, su -c, a service), so that no job control shares it.
bool owns_terminal() {
  pid_t foreground = tcgetpgrp(0);
  if (foreground >= 0) return foreground == getpgrp();
  return errno == ENOTTY;
}

// Setting the mode from the background stops the program, unless it ignores or holds off the
// signal that would stop it.
bool background_sets_mode() {
  struct sigaction ttou {};
  sigset_t mask;
  sigaction(SIGTTOU, nullptr, &ttou);
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return ttou.sa_handler == SIG_IGN || sigismember(&mask, SIGTTOU) == 1;
}

// The terminal still has the editor's mode: nobody (a shell, after a stop) has set another.
bool still_raw() {
  termios now;
  if (tcgetattr(0, &now) != 0) return false;
  return now.c_iflag == raw.c_iflag && now.c_oflag == raw.c_oflag && now.c_cflag == raw.c_cflag &&
         now.c_lflag == raw.c_lflag && std::memcmp(now.c_cc, raw.c_cc, sizeof now.c_cc) == 0;
}

// Modes change with TCSANOW: neither waiting for output nor dropping what was typed ahead.
// Setting a mode twice does no harm, so a signal may come at any point between these calls.
// The program's own settings go back wherever it runs, as long as the terminal still has
// them: once a shell has set its own (after a stop), they are the shell's to keep.
void restore_terminal() {
  if (editing && still_raw() && (owns_terminal() || background_sets_mode()))
    tcsetattr(0, TCSANOW, &saved);
}

// Back in the editor's mode after a stop, once the program has the terminal again: whatever
// stopped it, the shell may have reset the terminal meanwhile.
void retake_terminal() {
  if (editing && owns_terminal()) tcsetattr(0, TCSANOW, &raw);
}

int held = -1;  // a byte read ahead that belongs to the next key

volatile sig_atomic_t redraw_wanted = 0;  // continued after a stop: the line is drawn again
void redraw_line();

// The next typed byte; -1 when none came within timeout_ms (a negative timeout waits), -2 at
// the end of input. A continue after a stop interrupts the wait: the typed line is drawn again
// here, outside any signal handler, and the wait goes on. The continue is held off but during
// the wait itself, so that one coming just before it is not left for the next key.
int read_byte(int timeout_ms) {
  if (held >= 0) {
    int b = held;
    held = -1;
    return b;
  }
  sigset_t cont, before;
  sigemptyset(&cont);
  sigaddset(&cont, SIGCONT);
  sigprocmask(SIG_BLOCK, &cont, &before);
  timespec limit{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  int got = -2;
  for (;;) {
    if (redraw_wanted) {
      redraw_wanted = 0;
      if (typing && owns_terminal()) redraw_line();
    }
    pollfd p{0, POLLIN, 0};
    int r = ppoll(&p, 1, timeout_ms < 0 ? nullptr : &limit, &before);
    if (r == 0) {
      got = -1;
      break;
    }
    if (r < 0) {
      if (errno == EINTR) continue;
      got = timeout_ms < 0 ? -2 : -1;  // no input to be had
      break;
    }
    // Ready, yet a terminal left non-blocking may have nothing after all: the wait goes on.
    unsigned char b;
    ssize_t k = ::read(0, &b, 1);
    if (k < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    got = k == 1 ? b : -2;
    break;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return got;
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
  if (rt::on_terminal(rt::output)) rt::terminal_write_cp852(b, n);
}
void echo_raw(const char* s) {
  if (rt::on_terminal(rt::output)) rt::terminal_write(s, static_cast<int>(std::strlen(s)));
}
void cursor_left(int n) {
  for (; n > 0; --n) echo_raw("\b");
}
// ESC [ n final: a cursor movement by n.
void cursor_sequence(int n, char final) {
  char s[4 + rt::kDecimalMax] = "\x1b[";
  int p = 2 + rt::to_decimal(n, s + 2);
  s[p++] = final;
  s[p] = 0;
  echo_raw(s);
}

int screen_width() {
  winsize ws{};
  return ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 ? ws.ws_col : 80;
}

// ---- The screen line ----
// What the output has written since its last line feed, cell by cell, and where its cursor
// stands: the typed text starts there, and a redraw writes the line again.
constexpr int line_capacity = 1024;  // cells kept; those further on are counted only
constexpr int column_limit = 1 << 24;
rt::Char shown[line_capacity];
int shown_length = 0;  // cells the line holds
int shown_column = 0;  // the output's cursor on it

void put_cell(rt::Char c) {
  if (shown_column < line_capacity) shown[shown_column] = c;
  if (shown_column < column_limit) ++shown_column;
  if (shown_length < shown_column) shown_length = shown_column;
}

void note_output(const rt::Char* b, int n) {
  for (int i = 0; i < n; ++i) {
    rt::Char c = b[i];
    if (c == '\n') {
      shown_length = shown_column = 0;
    } else if (c == '\r') {
      shown_column = 0;
    } else if (c == '\t') {  // to the next tab stop, over what stands there
      int stop = shown_column - shown_column % 8 + 8;
      while (shown_column < stop && shown_column < column_limit) {
        if (shown_column < shown_length)
          ++shown_column;
        else
          put_cell(' ');
      }
    } else if (rt::shown_as_caret(c)) {
      put_cell('^');
      put_cell(rt::caret_letter(c));
    } else {
      put_cell(c);
    }
  }
}

// The program's output on the terminal while the editor has it.
void write_output(const rt::Char* b, int n) {
  rt::terminal_write_cp852(b, n);
  note_output(b, n);
}

// ---- The line being typed ----
// Positions are cells of the screen line, counted from its start across the rows it wraps onto.
// The handlers of a stop and of an ending signal read this state to put the cursor below the
// line; no signal is held off while it changes, since the echo may wait on the terminal, so a
// signal in the middle of a key may leave the cursor a few cells off, never more.
struct TypedLine {
  rt::Char text[max_line];  // each character stands before the length grows over it
  std::atomic<int> len = 0, cur = 0;
  std::atomic<int> start = 0;           // the cell of the first typed character
  std::atomic<int> at = 0;              // the cell the terminal's cursor stands on
  std::atomic<bool> at_margin = false;  // written up to a row's end, the next character wraps first
  std::atomic<int> margin_width = 0;    // the width that row had
};
TypedLine typed;

// Writes cells at the cursor; the cursor moves on by as many.
void write_cells(const rt::Char* b, int n) {
  if (n <= 0) return;
  echo(b, n);
  typed.at += n;
  typed.margin_width = screen_width();
  typed.at_margin = typed.at % typed.margin_width == 0;
}

void write_blanks(int n) {
  static const rt::Char blank = ' ';
  for (; n > 0; --n) write_cells(&blank, 1);
}

// Moves the cursor back to an earlier cell: within its row by backspaces, otherwise from the
// row's start upwards and across. A cursor waiting at the right margin goes through the row's
// start too, since terminals differ on where a backspace takes it from there.
void move_back(int to) {
  if (to == typed.at) return;
  int w = screen_width();
  int row = typed.at / w, column = typed.at % w;
  bool margin = typed.at_margin && typed.margin_width == w && column == 0;
  if (margin) --row;
  if (!margin && row == to / w) {
    cursor_left(column - to % w);
  } else {
    echo_raw("\r");
    if (row > to / w) cursor_sequence(row - to / w, 'A');
    if (to % w > 0) cursor_sequence(to % w, 'C');
  }
  typed.at = to;
  typed.at_margin = false;
}

// Puts the cursor after the last typed character by writing the rest of the line again, so
// that whatever comes next lands below the whole line.
void show_line_end() {
  int from = typed.at - typed.start;
  if (from >= 0 && from < typed.len) write_cells(typed.text + from, typed.len - from);
}

// The cell the screen line shows at position c.
rt::Char cell_at(int c) {
  if (c >= typed.start && c < typed.start + typed.len) return typed.text[c - typed.start];
  if (c < shown_length && c < line_capacity) return shown[c];
  return ' ';
}

// Writes the screen line again on a cleared row: the output before the typed text, then the
// text, with the cursor where it was. A line too long to be kept whole starts at the row of
// the first typed character.
void redraw_line() {
  int w = screen_width();
  int first = typed.start > line_capacity ? typed.start - typed.start % w : 0;
  int end = shown_length > typed.start + typed.len ? shown_length : typed.start + typed.len;
  echo_raw("\r\x1b[J");
  typed.at = first;
  typed.at_margin = false;
  rt::Char chunk[64];
  for (int c = first; c < end;) {
    int n = 0;
    for (; n < 64 && c < end; ++n, ++c) chunk[n] = cell_at(c);
    write_cells(chunk, n);
  }
  move_back(typed.start + typed.cur);
}

// One key applied to the typed line; true when it ends the line.
bool apply_key(Key key, rt::Char ch) {
  TypedLine& t = typed;
  switch (key) {
    case key_eof:
    case key_enter:
      return true;
    case key_char:
      if (t.cur < max_line) {
        t.text[t.cur] = ch;
        write_cells(&ch, 1);
        if (++t.cur > t.len) t.len = t.cur.load();
      }
      break;
    case key_backspace:
      if (t.cur == t.len && t.len > 0) {
        move_back(t.start + t.len - 1);
        write_blanks(1);
        move_back(t.start + t.len - 1);
        --t.len, --t.cur;
      }
      break;
    case key_escape:
      move_back(t.start);
      write_blanks(t.len);
      move_back(t.start);
      t.len = t.cur = 0;
      break;
    case key_left:
      if (t.cur > 0) move_back(t.start + --t.cur);
      break;
    case key_right:
      if (t.cur < t.len) write_cells(&t.text[t.cur++], 1);
      break;
    case key_home:
      move_back(t.start);
      t.cur = 0;
      break;
    case key_end:
      write_cells(t.text + t.cur, t.len - t.cur);
      t.cur = t.len.load();
      break;
    case key_none:
      break;
  }
  return false;
}

// Types one line; its length, or -1 when the input ended before anything was typed.
int type_line() {
  TypedLine& t = typed;
  t.len = t.cur = 0;
  t.start = t.at = shown_column;
  t.margin_width = screen_width();
  t.at_margin = t.at > 0 && t.at % t.margin_width == 0;
  typing = 1;
  bool ended = false;
  while (!ended) {
    rt::Char ch = 0;
    Key key = read_key(ch);
    if (key == key_eof && t.len == 0) {
      typing = 0;
      return -1;
    }
    ended = apply_key(key, ch);
  }
  show_line_end();
  typing = 0;
  echo_raw("\r\n");
  shown_length = shown_column = 0;
  return t.len;
}

// The line editor: typed characters overwrite the text at the cursor, the line is delivered
// with CR LF when Enter is pressed, wherever the cursor stands.
int edit_line(unsigned char* buf, int max) {
  static unsigned char pending[max_line + 2];
  static int pending_len = 0, pending_pos = 0;
  if (pending_pos == pending_len) {
    int len = type_line();
    if (len < 0) return 0;
    std::memcpy(pending, typed.text, static_cast<size_t>(len));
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

// Stopped, the program leaves the cursor below the typed line, where the shell goes on.
void on_suspend(int) {
  int e = errno;
  int before = rt::terminal_writes_never_wait(handler_out);
  if (typing && owns_terminal()) show_line_end();
  rt::terminal_writes_never_wait(before);
  restore_terminal();
  rt::stop_by_default(SIGTSTP);
  retake_terminal();
  errno = e;
}

// Continued, the program may find the screen covered by the shell's lines: the line being
// typed is drawn again, once the editor waits for a key.
void on_continue(int) {
  int e = errno;
  retake_terminal();
  redraw_wanted = 1;
  errno = e;
}

// At the program's end, and first when a signal ends it (every signal that ends a program,
// which the runtime catches once the editor has the terminal): the cursor goes below the typed
// line and the terminal is given back. No signal may come between the restore and the exit (a
// continue would take raw mode again); none is held off while the terminal is written.
void end_editing() {
  rt::terminal_writes_never_wait(handler_out);
  if (typing && owns_terminal()) show_line_end();
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  restore_terminal();
}

// The terminal on standard output opened again, as a file description of its own, so that
// setting it not to wait leaves standard output (shared with the shell) as it is.
void open_handler_out() {
  handler_out = ::open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handler_out >= 0 && !isatty(handler_out)) {
    ::close(handler_out);
    handler_out = -1;
  }
}

// Raw mode for the editor, but the terminal's interrupt and quit characters stay; its suspend
// character does not, since Ctrl-Z is a key the editor ignores.
void enter_raw_mode() {
  // A background job that would not be stopped by setting the mode (a script's job, its
  // terminal signal ignored) leaves the terminal to the foreground: its line mode serves.
  if (!owns_terminal() && background_sets_mode()) return;
  if (tcgetattr(0, &saved) != 0) return;
  raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  // Every signal that gives the terminal back or takes it again waits until the editor stands
  // ready, with the way back stored; if the mode cannot be set, nothing is caught at all.
  sigset_t holds = rt::ending_signals(), before;
  sigaddset(&holds, SIGTSTP);
  sigaddset(&holds, SIGCONT);
  sigprocmask(SIG_BLOCK, &holds, &before);
  if (tcsetattr(0, TCSANOW, &raw) == 0) {
    tcgetattr(0, &raw);  // as the terminal keeps it, to be told from another's settings
    editing = 1;
    rt::console_module_end = end_editing;
    open_handler_out();
    rt::catch_ending_signals();  // their handler gives the terminal back first
    // A stop and a continue hold each other off, so that neither finds the other's work half
    // done.
    sigset_t each_other;
    sigemptyset(&each_other);
    sigaddset(&each_other, SIGTSTP);
    sigaddset(&each_other, SIGCONT);
    rt::catch_signal(SIGTSTP, on_suspend, SA_RESTART, each_other);
    rt::catch_signal(SIGCONT, on_continue, SA_RESTART, each_other);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The editor needs a terminal on both sides: with output redirected, the terminal's own line
// mode (with its echo) serves, as in every other program.
void take_over_console() {
  if (rt::on_terminal(rt::input) && rt::on_terminal(rt::output)) {
    enter_raw_mode();
    if (!editing) return;
    rt::set_console_input(edit_line);
    rt::set_console_output(write_output);
  }
}

// Contained in a program, the module takes over the console as soon as the program starts.
const bool installed = (rt::console_module_start = take_over_console, true);

}  // namespace

void clear_screen() {
  if (rt::on_terminal(rt::output)) echo_raw("\x1b[2J\x1b[H");
  shown_length = shown_column = 0;
}

}  // namespace console
