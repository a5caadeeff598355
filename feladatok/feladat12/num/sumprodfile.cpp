// Reads up to 50 reals from "numadat.txt", one a line, echoes them and prints their sum and
// product.
#include "rt.h"

using namespace rt;

using TOMB = Array<Real, 1, 50>;

TOMB Y1;
Int16 N1;
Real OSSZ, SZORZ;

void OLVAS(TOMB& Y, Int16& N) {
  Int16 I;
  TextFile F;
  Real SZAM;
  bind(F, "numadat.txt"_t);
  open_read(F);
  N = 0;
  I = 1;
  while (!eof(F)) {
    readln(F, SZAM);
    writeln() << "x["_t << w(I, 2) << "]= "_t << w(SZAM, 5, 2);
    Y[I] = SZAM;
    N = N + 1;
    I = I + 1;
  }
  close(F);
}

Real OSSZEG(TOMB Y, Int16 N) {
  Real SZUM;
  Int16 I;
  SZUM = 0;
  for_to(I, 1, N, [&] { SZUM = SZUM + Y[I]; });
  return SZUM;
}

Real SZORZAT(TOMB Y, Int16 N) {
  Real SZOR;
  Int16 I;
  // A product has to start from 1, since 0 would keep it at 0: 2, 3 and 4 give 1 * 2 * 3 * 4 = 24.
  SZOR = 1;
  for_to(I, 1, N, [&] { SZOR = SZOR * Y[I]; });
  return SZOR;
}

void main_body() {
  OLVAS(Y1, N1);
  OSSZ = OSSZEG(Y1, N1);
  writeln() << "Az elemek osszege: "_t << w(OSSZ, 5, 2);
  SZORZ = SZORZAT(Y1, N1);
  write() << "Az elemek szorzata: "_t << w(SZORZ, 5, 2);
  readln();
}
