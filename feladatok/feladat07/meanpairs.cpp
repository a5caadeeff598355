// Reads pairs of reals and prints each pair's arithmetic and geometric mean, then the average of
// the arithmetic means and the sum of the geometric ones.
#include "rt.h"

using namespace rt;

struct ADAT {
  Real X, Y;
  Real SZK;  // arithmetic mean
  Real MK;   // geometric mean
};
using ADAT_TOMB = Array<ADAT, 1, 20>;

ADAT_TOMB W;
Int16 DB;
Int16 I;
Real SZK_ATLAG, MK_OSSZEG;

void main_body() {
  do {
    write() << "Adatok száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 20));
  for_to(I, 1, DB, [&] {
    writeln();
    write() << "1. adat: "_t;
    readln(W[I].X);
    write() << "2. adat: "_t;
    readln(W[I].Y);
    W[I].SZK = (W[I].X + W[I].Y) / 2;
    W[I].MK = sqrt(W[I].X * W[I].Y);
    writeln() << "szk: "_t << w(W[I].SZK, 6, 2) << "  mk: "_t << w(W[I].MK, 6, 2);
  });
  SZK_ATLAG = 0;
  MK_OSSZEG = 0;
  for_to(I, 1, DB, [&] {
    SZK_ATLAG = SZK_ATLAG + W[I].SZK;
    MK_OSSZEG = MK_OSSZEG + W[I].MK;
  });
  SZK_ATLAG = SZK_ATLAG / DB;
  writeln();
  writeln() << "Számtani közepek átlaga: "_t << w(SZK_ATLAG, 6, 2);
  writeln() << "Mértani közepek összege: "_t << w(MK_OSSZEG, 6, 2);
  readln();
}
