// The terminal layer shared by the runtime and the console-control module.
#pragma once
#include "cp852.h"

namespace rt {

// The UTF-8 form of a code page 852 byte; returns its length.
int utf8_encode(Char c, char out[4]);
// Writes bytes straight to the terminal on standard output.
void terminal_write(const char* s, int n);
// Writes code page 852 bytes to the terminal as UTF-8.
void terminal_write_cp852(const unsigned char* b, int n);

// Turns typed UTF-8 into code page 852, byte by byte.
struct Utf8Decoder {
  char32_t code = 0;
  int need = 0;
  // The code page 852 byte a sequence ends in ('?' when the code page lacks it), or -1 while
  // the sequence goes on.
  int feed(unsigned char b);
};

}  // namespace rt
