// The least common multiple of two numbers above 1, as lcmfactor1 computes it, with loops that
// test after each pass.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2, OSZTO1, OSZTO2, LKTOBB;

void main_body() {
  writeln() << "Legkisebb közös többszörös"_t;
  do {
    write() << "1.szám: "_t;
    readln(SZAM1);
  } while (!(SZAM1 > 1));
  do {
    write() << "2.szám: "_t;
    readln(SZAM2);
  } while (!(SZAM2 > 1));
  LKTOBB = 1;
  // SZAM1 is above 1 here, so the first pass always has a factor to take.
  do {
    OSZTO1 = 1;
    do OSZTO1 = OSZTO1 + 1;
    while (!(mod(SZAM1, OSZTO1) == 0));
    if (mod(SZAM2, OSZTO1) == 0) SZAM2 = rt::div(SZAM2, OSZTO1);
    LKTOBB = LKTOBB * OSZTO1;
    SZAM1 = rt::div(SZAM1, OSZTO1);
  } while (!(SZAM1 == 1));
  // The second number may already be used up: 1 has no divisor to search for.
  if (SZAM2 > 1) {
    do {
      OSZTO2 = 1;
      do OSZTO2 = OSZTO2 + 1;
      while (!(mod(SZAM2, OSZTO2) == 0));
      SZAM2 = rt::div(SZAM2, OSZTO2);
      LKTOBB = LKTOBB * OSZTO2;
    } while (!(SZAM2 == 1));
  }
  writeln() << "Legkisebb közös többszörös: "_t << LKTOBB;
  readln();
}
