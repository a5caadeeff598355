// The inherited VEGREHAJT calls the ancestor's SZAMOL on the descendant too: the call inside it
// was bound when the program was built.
#include "minta8u1.h"
#include "minta8u2.h"
#include "rt.h"

using namespace rt;
using namespace minta8u1;
using namespace minta8u2;

PADAT PW;
PBADAT PW1;

void main_body() {
  writeln() << "8. feladat: Szamol metódus bezáródása"_t;
  writeln() << "Az ős objektum"_t;
  PW = construct<ADAT>([](ADAT* self) { self->INIT(1, 2); });
  PW->VEGREHAJT();
  writeln();
  writeln() << "A származtatott objektum"_t;
  write() << "Metódus bezáródása: "_t;
  writeln() << " az ős objektum Szamol metódusa hivódik meg "_t;
  PW1 = construct<BADAT>([](BADAT* self) { self->INIT(1, 2); });
  PW1->VEGREHAJT();
  destroy(PW, [](ADAT* self) { self->DONE(); });
  destroy(PW1, [](BADAT* self) { self->DONE(); });
  readln();
}
