// Adds two fixed six-digit octal numbers digit by digit from the right, carrying, and prints the
// sum as an equation, or that it overflowed.
#include "rt.h"

using namespace rt;

using NUM = Str<6>;
using T = Array<Sub<0, 7>, 1, 6>;

// The loop counter, shared by the adding function and the printing loop.
Int16 I;
NUM OKT1, OKT2;
T OSSZEG;

// Fills EREDM with the sum's digits; the result is the carry out of the sixth digit.
Int16 OCT_ADD(NUM SZ1, NUM SZ2, T& EREDM) {
  Sub<0, 1> CARRY;
  Int16 ERED;
  CARRY = 0;
  for_downto(I, 6, 1, [&] {
    ERED = ord(SZ1[I]) + CARRY - 48 + ord(SZ2[I]) - 48;
    if (ERED > 7)
      CARRY = 1;
    else
      CARRY = 0;
    EREDM[I] = ERED & 7;
  });
  return UncheckedInt64{CARRY};
}

void main_body() {
  OKT1 = "123456"_t;
  OKT2 = "234567"_t;
  if (OCT_ADD(OKT1, OKT2, OSSZEG) == 1) {
    writeln() << "túlcsordult"_t;
  } else {
    write() << OKT1 << " + "_t << OKT2 << " = "_t;
    for_to(I, 1, 6, [&] { write() << OSSZEG[I]; });
    writeln();
  }
  readln();
}
