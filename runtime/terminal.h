// The terminal layer shared by the runtime and the console-control module.
#pragma once
#include "cp852.h"

namespace rt {

// At start: standard input and output translated, each when it is a terminal.
void start_terminal();
// The UTF-8 form of a code page 852 byte; returns its length.
int utf8_encode(Char c, char out[4]);
// Writes bytes straight to the terminal on standard output.
void terminal_write(const char* s, int n);
// From a signal handler that stops or ends the program: the terminal's writes go to fd, a
// handle on it that never waits, and what it does not take at once is dropped; with no such
// handle (-1) they are all dropped, since standard output may wait. `terminal_waits` puts them
// back on standard output. Returns where they went before.
constexpr int terminal_waits = -2;
int terminal_writes_never_wait(int fd);
// Writes a program's code page 852 bytes to the terminal as UTF-8, each control byte in the
// form the terminal's echo gives it (below).
void terminal_write_cp852(const unsigned char* b, int n);

// A control byte the program writes as data is shown, not obeyed: as "^" and a letter, the way
// the terminal's echo shows a typed one ("^[" for ESC, "^?" for DEL), so that the screen reads as
// what was typed and no text can move the cursor or reprogram the terminal. CR, LF and the tab
// keep their work.
constexpr bool shown_as_caret(Char c) {
  return (c < 32 && c != '\r' && c != '\n' && c != '\t') || c == 127;
}
// The letter after the "^".
constexpr Char caret_letter(Char c) { return c == 127 ? '?' : static_cast<Char>(c + 64); }

// Turns typed UTF-8 into code page 852, byte by byte. An invalid or cut-short sequence gives one
// replacement character, and the byte that broke it counts on its own.
struct Utf8Decoder {
  static constexpr Char replacement = '?';
  char32_t code = 0;
  int need = 0;                        // continuation bytes still to come
  unsigned char lo = 0x80, hi = 0xBF;  // the range the next one must lie in
  // Feeds one byte; out gets the code page 852 bytes it completes (at most two: the replacement
  // for a sequence it breaks, then its own). Returns their count.
  int feed(unsigned char b, Char out[2]);
  bool pending() const { return need > 0; }
  // Drops a sequence left unfinished; true when it owes a replacement character.
  bool finish() {
    bool owed = need > 0;
    need = 0;
    return owed;
  }
};

}  // namespace rt
