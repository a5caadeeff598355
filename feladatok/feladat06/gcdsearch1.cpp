// Finds the greatest common divisor (at least 2) of two typed whole numbers by trying every
// candidate upward in a loop tested before each pass.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2, OSZTO, KOZOS;

void main_body() {
  writeln() << "Legnagyobb közös osztó keresése"_t;
  write() << "1. szám: "_t;
  readln(SZAM1);
  write() << "2. szám: "_t;
  readln(SZAM2);
  OSZTO = 2;
  KOZOS = 0;
  // No stop at a hit: the last common divisor found is the largest.
  while (OSZTO <= SZAM1 && OSZTO <= SZAM2) {
    if (mod(SZAM1, OSZTO) == 0 && mod(SZAM2, OSZTO) == 0) KOZOS = OSZTO;
    // 32767 is the last candidate a 16-bit number can reach; stepping past it would fail.
    if (OSZTO == Int16::max) break;
    OSZTO = OSZTO + 1;
  }
  if (KOZOS == 0)
    write() << "Nincs közös osztó"_t;
  else
    write() << "Legnagyobb közös osztó: "_t << KOZOS;
  writeln();
  readln();
}
