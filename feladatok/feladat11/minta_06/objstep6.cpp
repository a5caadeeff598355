// Inheritance: the descendant computes and prints with the ancestor's methods, then halves its
// operands with its own.
#include "minta6u1.h"
#include "minta6u2.h"
#include "rt.h"

using namespace rt;
using namespace minta6u1;
using namespace minta6u2;

PADAT PW;
PBADAT PW1;

void main_body() {
  writeln() << "6. feladat: öröklődés "_t;
  writeln() << "Az ős objektum"_t;
  PW = construct<ADAT>([](ADAT* self) { self->INIT(1, 2); });
  PW->SZAMOL();
  PW->KIIR();
  writeln();
  writeln() << "A származtatott objektum"_t;
  PW1 = construct<BADAT>([](BADAT* self) { self->INIT(1, 2); });
  PW1->SZAMOL();
  PW1->KIIR();
  writeln() << "Felére csökkentett adattal"_t;
  PW1->CSOKKENT();
  PW1->SZAMOL();
  PW1->KIIR();
  destroy(PW, [](ADAT* self) { self->DONE(); });
  destroy(PW1, [](BADAT* self) { self->DONE(); });
  readln();
}
