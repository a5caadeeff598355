// Geometric mean of 1 and 2 through a heap object with heap fields, made by its constructor and
// released by its destructor.
#include "minta5u.h"
#include "rt.h"

using namespace rt;
using namespace minta5u;

PADAT PW;

void main_body() {
  writeln() << "5. feladat: dinamikus adatmezők, new kibővitett hívása"_t;
  PW = construct<ADAT>([](ADAT* self) { self->INIT(1, 2); });
  PW->SZAMOL();
  PW->KIIR();
  destroy(PW, [](ADAT* self) { self->DONE(); });
  readln();
}
