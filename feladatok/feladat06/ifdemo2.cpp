// Tells which of two typed whole numbers is the smaller, or that they are equal.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2;

void main_body() {
  writeln() << "Kérek két egész számot"_t;
  write() << "1. adat: "_t;
  readln(SZAM1);
  write() << "2. adat: "_t;
  readln(SZAM2);
  if (SZAM1 == SZAM2)
    write() << "A két szám azonos, mindkettő: "_t << SZAM1;
  else if (SZAM1 < SZAM2)
    write() << "Az 1. adat a kisebb: "_t << SZAM1;
  else
    write() << "A 2. adat a kisebb: "_t << SZAM2;
  writeln();
  readln();
}
