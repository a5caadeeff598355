// The square and the square root of a number, in the default real format and in fixed formats.
// It runs without whole-number range and overflow checks, which it could never meet: it computes
// with reals only.
#include "rt.h"

using namespace rt;

Real SZAM, NEGYZET, GYOK;

void main_body() {
  write() << "Szám:"_t;
  readln(SZAM);
  NEGYZET = SZAM * SZAM;
  GYOK = sqrt(SZAM);
  writeln() << " A szám második hatványa: "_t << NEGYZET;
  writeln() << " A szám négyzetgyöke:"_t << GYOK;
  writeln() << " A szám második hatványa:"_t << w(NEGYZET, 6, 2);
  writeln() << " A szám négyzetgyöke:"_t << w(GYOK, 8, 3);
  readln();
}
