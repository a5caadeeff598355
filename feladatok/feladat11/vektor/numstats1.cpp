// Reads up to 20 reals into a static vector object of one-field element objects and prints
// their sum, average, largest and smallest value.
#include "rt.h"

using namespace rt;

struct RTIP {
  void INIT(Real X0);

 protected:
  Real X;
  friend struct VECTOR;
};

struct VECTOR {
  void INIT();
  Real SZUMMA();
  Real ATLAG();
  Real MAXIMUM();
  Real MINIMUM();

 protected:
  Array<RTIP, 1, 20> T;
  Int16 DB;
  Real SZUM, ATL, MAX_ELEM, MIN_ELEM;
};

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
    T[I].INIT(X0);
  });
}

Real VECTOR::SZUMMA() {
  Int16 I;
  SZUM = 0;
  for_to(I, 1, DB, [&] { SZUM = SZUM + T[I].X; });
  return SZUM;
}

// A count of 0 divides 0 by 0 (207).
Real VECTOR::ATLAG() { return SZUMMA() / DB; }

Real VECTOR::MAXIMUM() {
  Int16 I;
  MAX_ELEM = T[1].X;
  for_to(I, 2, DB, [&] {
    if (T[I].X > MAX_ELEM) MAX_ELEM = T[I].X;
  });
  return MAX_ELEM;
}

Real VECTOR::MINIMUM() {
  Int16 I;
  MIN_ELEM = T[1].X;
  for_to(I, 2, DB, [&] {
    if (T[I].X < MIN_ELEM) MIN_ELEM = T[I].X;
  });
  return MIN_ELEM;
}

VECTOR V;

void main_body() {
  V.INIT();
  writeln() << "Szumma: "_t << w(V.SZUMMA(), 5, 1);
  writeln() << "Átlag : "_t << w(V.ATLAG(), 5, 1);
  writeln() << "Maximális elem: "_t << w(V.MAXIMUM(), 5, 1);
  writeln() << "Minimális elem: "_t << w(V.MINIMUM(), 5, 1);
  readln();
}
