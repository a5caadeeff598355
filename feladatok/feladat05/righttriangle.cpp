// Hypotenuse, perimeter and area of a right triangle from its two legs.
#include "rt.h"

using namespace rt;

Real BEFOGO1, BEFOGO2, ATFOGO, KER, TER;

void main_body() {
  writeln() << "Derékszögű háromszög befogói"_t;
  write() << "1. befogó: "_t;
  readln(BEFOGO1);
  write() << "2. befogó: "_t;
  readln(BEFOGO2);
  ATFOGO = sqrt(BEFOGO1 * BEFOGO1 + BEFOGO2 * BEFOGO2);
  KER = (BEFOGO1 + BEFOGO2) + ATFOGO;
  TER = BEFOGO1 * BEFOGO2 / 2;
  writeln();
  writeln() << "Átfogó: "_t << w(ATFOGO, 6, 1);
  writeln() << "Kerület: "_t << w(KER, 6, 1);
  writeln() << "Terület: "_t << w(TER, 6, 1);
  readln();
}
