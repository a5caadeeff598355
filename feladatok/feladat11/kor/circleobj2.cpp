// Area and circumference of two heap circle objects of radius 1 and 3, made by a constructor and
// given back plainly.
#include "korszamol.h"
#include "rt.h"

using namespace rt;

struct KOR : KORSZAMOL {
  // The constructor's body: construct() has already taken, zeroed and linked the instance.
  void INIT(Real R0);

  // The constructor gives the type a table: no ancestor, no virtual method.
  static const MethodTable table;
  ObjectLink link;
};

const MethodTable KOR::table = method_table<KOR>();

void KOR::INIT(Real R0) { R = R0; }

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
  writeln() << "Terület: "_t << w(PK2->TER, 8, 2);
  writeln() << "Kerület: "_t << w(PK2->KER, 8, 2);
  // No destructor: the blocks go back with no object check.
  dispose(PK1);
  dispose(PK2);
  readln();
}
