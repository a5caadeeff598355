// Area and circumference of two heap circle objects of radius 1 and 3 whose fields point to heap
// reals, made by a constructor and released by a destructor.
#include "rt.h"

using namespace rt;

using PREAL = Real*;

struct KOR {
  // The constructor's body: construct() has already taken, zeroed and linked the instance.
  void INIT(Real R0);
  // The destructor's body: destroy() gives the instance itself back afterwards.
  void DONE();
  Real KERULET();
  Real TERULET();

  PREAL R, TER, KER;
  ObjectLink link;
  // The constructor and the destructor give the type a table: no ancestor, no virtual method.
  static const MethodTable table;
};

const MethodTable KOR::table = method_table<KOR>();

// The reals of TER and KER are not set: the methods write them before they are read.
void KOR::INIT(Real R0) {
  R = new_block<Real>();
  TER = new_block<Real>();
  KER = new_block<Real>();
  *R = R0;
}

void KOR::DONE() {
  dispose(R);
  dispose(TER);
  dispose(KER);
}

Real KOR::KERULET() {
  *KER = 2 * *R * pi;
  return *KER;
}

Real KOR::TERULET() {
  *TER = *R * *R * pi;
  return *TER;
}

using PKOR = KOR*;

PKOR PK1, PK2;

void main_body() {
  PK1 = construct<KOR>([](KOR* self) { self->INIT(1); });
  writeln() << "Terület: "_t << w(PK1->TERULET(), 8, 2);
  writeln() << "Kerület: "_t << w(PK1->KERULET(), 8, 2);
  writeln();
  PK2 = construct<KOR>([](KOR* self) { self->INIT(3); });
  PK2->TERULET();
  PK2->KERULET();
  writeln() << "Terület: "_t << w(*PK2->TER, 8, 2);
  writeln() << "Kerület: "_t << w(*PK2->KER, 8, 2);
  destroy(PK1, [](KOR* self) { self->DONE(); });
  destroy(PK2, [](KOR* self) { self->DONE(); });
  readln();
}
