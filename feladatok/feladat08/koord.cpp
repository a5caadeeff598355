// Reads two points with whole-number coordinates and prints their distance.
#include "rt.h"

using namespace rt;

struct KOORDPONT {
  Int16 X;
  Int16 Y;
};

using ADAT = Array<KOORDPONT, 1, 2>;

ADAT A1;
Real TAV;

void OLVAS(ADAT& A) {
  Int16 I;
  writeln() << "Adja meg a koordiátapontokat: "_t;
  for_to(I, 1, 2, [&] {
    writeln();
    write() << w(I, 2) << " elem x koordinátája: "_t;
    readln(A[I].X);
    write() << w(I, 2) << " elem y koordinátája: "_t;
    readln(A[I].Y);
  });
}

// A difference of 16-bit coordinates reaches 65535, whose square is past 32 bits: the squares
// and their sum are taken exactly.
Real TAVOLSAG(ADAT A) { return sqrt(sqr64(A[1].X - A[2].X) + sqr64(A[1].Y - A[2].Y)); }

void main_body() {
  OLVAS(A1);
  TAV = TAVOLSAG(A1);
  writeln();
  writeln() << "A két pont távolsága: "_t << w(TAV, 5, 2);
  readln();
}
