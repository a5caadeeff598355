// Tells whether the second typed whole number divides the first.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2;

void main_body() {
  writeln() << "Kérek két egész számot!"_t;
  write() << "1. adat: "_t;
  readln(SZAM1);
  write() << "2. adat: "_t;
  readln(SZAM2);
  // A zero divisor stops the program at the remainder, before anything is written.
  if (mod(SZAM1, SZAM2) == 0)
    write() << SZAM1 << " adatnak osztója "_t << SZAM2;
  else
    write() << SZAM1 << " adatnak nem osztója "_t << SZAM2;
  writeln();
  readln();
}
