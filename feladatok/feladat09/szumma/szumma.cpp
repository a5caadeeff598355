#include "szumma.h"

using namespace rt;

void OLVAS(TOMB& X, Int16& DB) {
  Int16 I, KOD;
  String SZAM;
  do {
    write() << "elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 50));
  for_to(I, 1, DB, [&] {
    // Each element is typed as text; one that does not convert is simply asked again.
    do {
      write() << w(I, 2) << ". adat: "_t;
      readln(SZAM);
      text_to_number(SZAM, X[I], KOD);
    } while (KOD != 0);
  });
}

void SZAMOL(TOMB X, Int16 DB, Real& ATLAG, Real& OSSZ) {
  Int16 I;
  OSSZ = 0;
  for_to(I, 1, DB, [&] { OSSZ = OSSZ + X[I]; });
  ATLAG = OSSZ / DB;
}

Real OSSZEG(TOMB X, Int16 DB) {
  Int16 I;
  Real S;
  S = 0;
  for_to(I, 1, DB, [&] { S = S + X[I]; });
  return S;
}

Real FATLAG(TOMB X, Int16 DB) { return OSSZEG(X, DB) / DB; }
