// Reads two six-digit octal numbers, asking again until each is valid, adds them digit by digit
// from the right with a carry and prints the sum as an equation, or that it overflowed.
#include "rt.h"

using namespace rt;

using NUM = Str<10>;

Int16 I;
NUM OKT1, OKT2, OKT3;

// Writes the sum's digits into SZ3 as characters; the result is the carry out of the sixth
// digit.
Int16 OCT_ADD2(NUM SZ1, NUM SZ2, NUM& SZ3) {
  Sub<0, 1> CARRY;
  Int16 ERED;
  CARRY = 0;
  for_downto(I, 6, 1, [&] {
    ERED = ord(SZ1[I]) + CARRY - 48 + ord(SZ2[I]) - 48;
    if (ERED > 7)
      CARRY = 1;
    else
      CARRY = 0;
    SZ3[I] = static_cast<Char>((ERED & 7) + 48);
  });
  SZ3.set_length(6);
  return UncheckedInt64{CARRY};
}

// Asks until the text typed is six octal digits; every wrong digit is named first.
NUM OCT_READ() {
  Int16 HIBA;
  Int16 I;
  Int16 H;
  NUM OKT;
  do {
    HIBA = 0;
    write() << "Oktális szám [6 jegyű: "_t;
    readln(OKT);
    H = length(OKT);
    if (H == 6) {
      for_to(I, 1, 6, [&] {
        if (!in(OKT[I], Set::range('0', '7'))) {
          writeln() << I << ". digit: "_t << OKT[I] << " hibas!"_t;
          HIBA = HIBA + 1;
        }
      });
    } else {
      writeln() << "A szám 6 jegyű lehet!"_t;
      HIBA = 1;
    }
  } while (HIBA != 0);
  return OKT;
}

void main_body() {
  OKT1 = OCT_READ();
  OKT2 = OCT_READ();
  if (OCT_ADD2(OKT1, OKT2, OKT3) == 1)
    writeln() << "túlcsordult"_t;
  else
    writeln() << OKT1 << " + "_t << OKT2 << " = "_t << OKT3;
  readln();
}
