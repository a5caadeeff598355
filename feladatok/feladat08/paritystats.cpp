// Reads up to 30 whole numbers and reports the sum of the odd ones and the average of the even
// ones.
#include "rt.h"

using namespace rt;

using TOMB = Array<Int16, 1, 30>;

TOMB W;
Int16 W_DB;
Int16 PARATLAN_OSSZEG;
Real PAROS_ATLAG;

void OLVAS(TOMB& Y, Int16& N) {
  Int16 I;
  write() << "Adatok száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << w(I, 2) << ". adat: "_t;
    // The number is read first; its index is tested when it is stored.
    Y[I] = readln_whole();
  });
}

Int16 PARATLANOSSZEGSZAMOL(TOMB Y, Int16 N) {
  Int16 I;
  Int16 PTOSSZEG = 0;
  Int16 PTDB = 0;
  for_to(I, 1, N, [&] {
    if (mod(Y[I], 2) != 0) {
      PTOSSZEG = PTOSSZEG + Y[I];
      PTDB = PTDB + 1;
    }
  });
  if (PTDB == 0) writeln() << "Nincs az adatok között páratlan szám!"_t;
  return PTOSSZEG;
}

void PAROSATLAGSZAMOL(TOMB Y, Int16 N, Real& PATLAG) {
  Int16 I;
  Int16 PDB;
  PATLAG = 0;
  PDB = 0;
  for_to(I, 1, N, [&] {
    if (mod(Y[I], 2) == 0) {
      PATLAG = PATLAG + Y[I];
      PDB = PDB + 1;
    }
  });
  if (PDB == 0)
    writeln() << "Nincs az adatok között páros szám!"_t;
  else
    PATLAG = PATLAG / PDB;
}

void main_body() {
  OLVAS(W, W_DB);
  PARATLAN_OSSZEG = PARATLANOSSZEGSZAMOL(W, W_DB);
  PAROSATLAGSZAMOL(W, W_DB, PAROS_ATLAG);
  // An average of 0 or below is not written.
  if (PAROS_ATLAG > 0) writeln() << "A páros adatok átlaga    : "_t << w(PAROS_ATLAG, 6, 2);
  writeln() << "A páratlan adatok összege: "_t << PARATLAN_OSSZEG;
  readln();
}
