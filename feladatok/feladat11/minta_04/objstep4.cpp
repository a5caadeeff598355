// Geometric mean of 1 and 2 through an object on the heap, taken and given back plainly.
#include "minta4u.h"
#include "rt.h"

using namespace rt;
using namespace minta4u;

using PADAT = ADAT*;

PADAT PW;

void main_body() {
  writeln() << "4. feladat: dinamikus objektumpéldány"_t;
  PW = new_block<ADAT>();
  PW->INIT(1, 2);
  PW->SZAMOL();
  PW->KIIR();
  dispose(PW);
  readln();
}
