// Reads up to 20 reals into heap element objects held by a heap vector object and prints their
// sum, average, largest and smallest value; the destructor gives everything back.
#include "rt.h"

using namespace rt;

struct RTIP {
  // The constructor's body: construct() has already taken, zeroed and linked the instance.
  void INIT(Real X0);

  static const MethodTable table;

 protected:
  Real X;

 public:
  ObjectLink link;
  friend struct VECTOR;
};

using PRTIP = RTIP*;

struct VECTOR {
  // The constructor's body runs the reading dialogue.
  void INIT();
  // The destructor's body gives back the elements; destroy() then gives back the vector.
  void DONE();
  Real SZUMMA();
  Real ATLAG();
  Real MAXIMUM();
  Real MINIMUM();

  static const MethodTable table;

 protected:
  Array<PRTIP, 1, 20> T;
  Int16 DB;
  Real SZUM, ATL, MAX_ELEM, MIN_ELEM;

 public:
  ObjectLink link;
};

using PVECTOR = VECTOR*;

// A constructor gives each type a table: no ancestor, no virtual method.
const MethodTable RTIP::table = method_table<RTIP>();
const MethodTable VECTOR::table = method_table<VECTOR>();

void RTIP::INIT(Real X0) { X = X0; }

// Any count up to 20 is taken, 0 and negative ones included.
void VECTOR::INIT() {
  Int16 I;
  Real X0;
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (DB > 20);
  for_to(I, 1, DB, [&] {
    write() << w(I, 2) << ".elem: "_t;
    readln(X0);
    T[I] = construct<RTIP>([&](RTIP* self) { self->INIT(X0); });
  });
}

void VECTOR::DONE() {
  Int16 I;
  for_to(I, 1, DB, [&] { dispose(T[I]); });
}

Real VECTOR::SZUMMA() {
  Int16 I;
  SZUM = 0;
  for_to(I, 1, DB, [&] { SZUM = SZUM + T[I]->X; });
  return SZUM;
}

// A count of 0 divides 0 by 0 (207).
Real VECTOR::ATLAG() {
  Int16 I;
  ATL = 0;
  for_to(I, 1, DB, [&] { ATL = ATL + T[I]->X; });
  ATL = ATL / DB;
  return ATL;
}

// With no element made (a negative count) element 1 does not exist: the read stops (216).
Real VECTOR::MAXIMUM() {
  Int16 I;
  MAX_ELEM = deref(T[1]).X;
  for_to(I, 2, DB, [&] {
    if (T[I]->X > MAX_ELEM) MAX_ELEM = T[I]->X;
  });
  return MAX_ELEM;
}

Real VECTOR::MINIMUM() {
  Int16 I;
  MIN_ELEM = deref(T[1]).X;
  for_to(I, 2, DB, [&] {
    if (T[I]->X < MIN_ELEM) MIN_ELEM = T[I]->X;
  });
  return MIN_ELEM;
}

PVECTOR PV;

void main_body() {
  PV = construct<VECTOR>([](VECTOR* self) { self->INIT(); });
  writeln() << "Szumma: "_t << w(PV->SZUMMA(), 5, 1);
  writeln() << "Átlag : "_t << w(PV->ATLAG(), 5, 1);
  writeln() << "Maximális elem: "_t << w(PV->MAXIMUM(), 5, 1);
  writeln() << "Minimális elem: "_t << w(PV->MINIMUM(), 5, 1);
  destroy(PV, [](VECTOR* self) { self->DONE(); });
  readln();
}
