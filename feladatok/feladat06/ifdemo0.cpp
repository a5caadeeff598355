// Divides the larger of two typed reals by the smaller.
#include "rt.h"

using namespace rt;

Real SZAM1, SZAM2, EREDMENY;

void main_body() {
  writeln() << "Kérek két valós számot!"_t;
  write() << "1. adat: "_t;
  readln(SZAM1);
  write() << "2. adat: "_t;
  readln(SZAM2);
  // Equal values take the second branch; a zero divisor is left to the run-time check.
  if (SZAM1 > SZAM2)
    EREDMENY = SZAM1 / SZAM2;
  else
    EREDMENY = SZAM2 / SZAM1;
  writeln() << "Hányados: "_t << w(EREDMENY, 6, 2);
  readln();
}
