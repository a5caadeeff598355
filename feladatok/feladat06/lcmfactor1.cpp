// The least common multiple of two numbers above 1: every prime factor of the first, taken out
// of the second once where it divides it, then what is left of the second. Its loops test
// before each pass.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2, OSZTO1, OSZTO2, LKTOBB;

void main_body() {
  writeln() << "Legkisebb közös többszörös"_t;
  write() << "1.szám: "_t;
  readln(SZAM1);
  while (SZAM1 <= 1) {
    write() << "1.szám: "_t;
    readln(SZAM1);
  }
  write() << "2.szám: "_t;
  readln(SZAM2);
  while (SZAM2 <= 1) {
    write() << "2.szám: "_t;
    readln(SZAM2);
  }
  LKTOBB = 1;
  while (SZAM1 != 1) {
    OSZTO1 = 2;
    while (mod(SZAM1, OSZTO1) != 0) OSZTO1 = OSZTO1 + 1;
    if (mod(SZAM2, OSZTO1) == 0) SZAM2 = rt::div(SZAM2, OSZTO1);
    LKTOBB = LKTOBB * OSZTO1;
    SZAM1 = rt::div(SZAM1, OSZTO1);
  }
  while (SZAM2 != 1) {
    OSZTO2 = 2;
    while (mod(SZAM2, OSZTO2) != 0) OSZTO2 = OSZTO2 + 1;
    SZAM2 = rt::div(SZAM2, OSZTO2);
    LKTOBB = LKTOBB * OSZTO2;
  }
  writeln() << "Legkisebb közös többszörös: "_t << LKTOBB;
  readln();
}
