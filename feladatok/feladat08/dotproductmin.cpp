// Reads two vectors of up to 10 reals and writes their scalar product and the smallest element
// of each; the vectors go to the routines by value.
#include "rt.h"

using namespace rt;

using VEKT = Array<Real, 1, 10>;

VEKT V1, V2;
Int16 DB;
Real V1_M, V2_M;

void VEKTOLVAS(Int16& N, VEKT& X, VEKT& Y) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    // Each value is read first; its index is tested when it is stored.
    write() << "x "_t << w(I, 2) << ".elem: "_t;
    X[I] = readln_real();
    write() << "y "_t << w(I, 2) << ".elem: "_t;
    Y[I] = readln_real();
    writeln();
  });
}

Real SKALARSZORZAT(Int16 N, VEKT X, VEKT Y) {
  Int16 I;
  Real S;
  S = 0;
  for_to(I, 1, N, [&] { S = S + X[I] * Y[I]; });
  return S;
}

void MINIMUM_KERESES(Int16 N, VEKT X, Real& MIN) {
  Int16 I;
  MIN = X[1];
  for_to(I, 1, N, [&] {
    if (X[I] < MIN) MIN = X[I];
  });
}

void main_body() {
  VEKTOLVAS(DB, V1, V2);
  // The product is computed inside the output statement, after its label is written.
  writeln() << "Skalár szorzat: "_t << w(SKALARSZORZAT(DB, V1, V2), 6, 2);
  MINIMUM_KERESES(DB, V1, V1_M);
  writeln() << "v1 minimuma: "_t << w(V1_M, 6, 2);
  MINIMUM_KERESES(DB, V2, V2_M);
  writeln() << "v2 minimuma: "_t << w(V2_M, 6, 2);
  readln();
}
