// The inherited VEGREHAJT calls SZAMOL through the instance's method table, so the descendant
// gets its own arithmetic mean.
#include "minta9u1.h"
#include "minta9u2.h"
#include "rt.h"

using namespace rt;
using namespace minta9u1;
using namespace minta9u2;

PADAT PW;
PBADAT PW1;

void main_body() {
  writeln() << "9. feladat: Szamol metódus virtuális, bezáródás megszűnik"_t;
  writeln() << "Az ős objektum"_t;
  PW = construct<ADAT>([](ADAT* self) { self->INIT(1, 2); });
  PW->VEGREHAJT();
  writeln();
  writeln() << "A származtatott objektum"_t;
  writeln() << "A virtuális Metódus bezáródása megszűnik "_t;
  PW1 = construct<BADAT>([](BADAT* self) { self->INIT(1, 2); });
  PW1->VEGREHAJT();
  destroy(PW, [](ADAT* self) { self->DONE(); });
  destroy(PW1, [](BADAT* self) { self->DONE(); });
  readln();
}
