// Reads up to 20 reals and writes them beside their values divided by the largest, with the
// largest, the smallest and the smallest one's index. The arrays go to the routines by value.
#include "rt.h"

using namespace rt;

using RTOMB = Array<Real, 1, 20>;

RTOMB X, NORMX;
Int16 X_DB;
Int16 XMIN_INDEX;
Real XMAX, XMIN;

void OLVAS(RTOMB& Y, Int16& N) {
  Int16 I;
  write() << "Adatok száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << w(I, 2) << ". adat: "_t;
    // The value is read first; its index is tested when it is stored.
    Y[I] = readln_real();
  });
}

Real MAXADATKERES(RTOMB Y, Int16 N) {
  Int16 I;
  Real MAX;
  MAX = Y[1];
  for_to(I, 1, N, [&] {
    if (Y[I] > MAX) MAX = Y[I];
  });
  return MAX;
}

void MINADATKERES(RTOMB Y, Int16 N, Real& MIN, Int16& MIN_INDEX) {
  Int16 I;
  MIN = Y[1];
  MIN_INDEX = 1;
  for_to(I, 2, N, [&] {
    if (Y[I] < MIN) {
      MIN = Y[I];
      MIN_INDEX = I;
    }
  });
}

void ADATOKNORMALASA(RTOMB Y, RTOMB& NY, Int16 N, Real MAX) {
  Int16 I;
  for_to(I, 1, N, [&] { NY[I] = Y[I] / MAX; });
}

void KIIR(RTOMB Y, RTOMB NY, Int16 N) {
  Int16 I;
  writeln();
  writeln() << "Index   Adatok Normált adatok "_t;
  writeln() << "----------------------------"_t;
  for_to(I, 1, N, [&] { writeln() << w(I, 2) << w(Y[I], 10, 1) << w(NY[I], 10, 1); });
  writeln();
}

void main_body() {
  OLVAS(X, X_DB);
  XMAX = MAXADATKERES(X, X_DB);
  MINADATKERES(X, X_DB, XMIN, XMIN_INDEX);
  ADATOKNORMALASA(X, NORMX, X_DB, XMAX);
  KIIR(X, NORMX, X_DB);
  writeln() << "A legnagyobb adat: "_t << w(XMAX, 6, 2);
  writeln() << "A legkisebb adat : "_t << w(XMIN, 6, 2);
  writeln() << "A legkisebb adat indexe: "_t << XMIN_INDEX;
  readln();
}
