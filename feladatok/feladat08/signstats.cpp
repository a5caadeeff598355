// Reads up to 40 whole numbers and reports the average of the positive ones and the sum and the
// count of the negative ones.
#include "rt.h"

using namespace rt;

using ITOMB = Array<Int16, 1, 40>;

ITOMB A;
Int16 A_DB;
Real POZ_ATLAG;
Int16 NEG_OSSZEG, NEG_DB;

void TOLVAS(ITOMB& X, Int16& N) {
  Int16 I;
  write() << "Adatok száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << w(I, 2) << ". adat: "_t;
    // The number is read first; its index is tested when it is stored.
    X[I] = readln_whole();
  });
}

// 0, and a message, when no element is positive.
Real POZATLAGSZAMOL(ITOMB X, Int16 N) {
  Int16 I;
  Real P_ATLAG = 0;
  Int16 P_DB = 0;
  for_to(I, 1, N, [&] {
    if (X[I] > 0) {
      P_ATLAG = P_ATLAG + X[I];
      P_DB = P_DB + 1;
    }
  });
  if (P_DB == 0) {
    writeln() << "A pozitív adatok száma: "_t << P_DB;
    return 0;
  }
  return P_ATLAG / P_DB;
}

void NEGOSSZEG(ITOMB X, Int16 N, Int16& NEGOSSZ, Int16& NEGDB) {
  Int16 I;
  NEGOSSZ = 0;
  NEGDB = 0;
  for_to(I, 1, N, [&] {
    if (X[I] < 0) {
      NEGOSSZ = NEGOSSZ + X[I];
      NEGDB = NEGDB + 1;
    }
  });
}

void main_body() {
  TOLVAS(A, A_DB);
  POZ_ATLAG = POZATLAGSZAMOL(A, A_DB);
  NEGOSSZEG(A, A_DB, NEG_OSSZEG, NEG_DB);
  if (POZ_ATLAG > 0) writeln() << "A pozitív adatok átlaga: "_t << w(POZ_ATLAG, 6, 2);
  writeln() << "Negatív adatok összege : "_t << NEG_OSSZEG;
  writeln() << "Negatív adatok darabszáma: "_t << NEG_DB;
  readln();
}
