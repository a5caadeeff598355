// Reads up to 10 reals and a limit, and counts the elements above the limit; the array goes to
// the counting routine by value.
#include "rt.h"

using namespace rt;

using TOMB = Array<Real, 1, 10>;

TOMB X;
Int16 X_DB;
Real X_KORLAT;
Int16 X_TALAL;

void TOMBOLVAS(Int16& N, TOMB& Y) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << w(I, 2) << ".elem: "_t;
    // The value is read first; its index is tested when it is stored.
    Y[I] = readln_real();
  });
}

void KERES(Int16 N, TOMB Y, Real KORLAT, Int16& TALAL) {
  Int16 I;
  TALAL = 0;
  for_to(I, 1, N, [&] {
    if (Y[I] > KORLAT) TALAL = TALAL + 1;
  });
}

void main_body() {
  TOMBOLVAS(X_DB, X);
  write() << "Korlát értéke: "_t;
  readln(X_KORLAT);
  KERES(X_DB, X, X_KORLAT, X_TALAL);
  writeln() << w(X_KORLAT, 8, 2) << " korlát feletti elemek száma: "_t << X_TALAL;
  readln();
}
