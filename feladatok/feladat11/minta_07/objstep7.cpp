// Static binding: the same call SZAMOL runs the ancestor's method through a pointer to the
// ancestor and the descendant's own through a pointer to the descendant.
#include "minta7u1.h"
#include "minta7u2.h"
#include "rt.h"

using namespace rt;
using namespace minta7u1;
using namespace minta7u2;

PADAT PW;
PBADAT PW1;

void main_body() {
  writeln() << "7. feladat: az ős Szamol metódusának felülbírálása "_t;
  writeln() << "Az ős objektum"_t;
  PW = construct<ADAT>([](ADAT* self) { self->INIT(1, 2); });
  PW->SZAMOL();
  writeln();
  write() << "A származtatott objektum "_t;
  writeln() << "Szamol metódusa számtani közepet számol "_t;
  PW1 = construct<BADAT>([](BADAT* self) { self->INIT(1, 2); });
  PW1->SZAMOL();
  destroy(PW, [](ADAT* self) { self->DONE(); });
  destroy(PW1, [](BADAT* self) { self->DONE(); });
  readln();
}
