// Builds a fixed 3x3 matrix (1 above the diagonal, 2 on it, 3 below), prints it and each row's
// sum and product.
#include "rt.h"

using namespace rt;

// Fills and prints the matrix in one pass, then accumulates over it in a second, with row sums in
// three separate variables and row products in an array indexed by row.
Array<Array<Int16, 1, 3>, 1, 3> XX;
Array<Int16, 1, 3> SZORZAT;
Int16 SOR1_OSSZEG, SOR2_OSSZEG, SOR3_OSSZEG;
Int16 I, J;

void main_body() {
  writeln() << "A mátrix elemei"_t;
  for_to(I, 1, 3, [&] {
    for_to(J, 1, 3, [&] {
      // Row 2, for example, becomes 3 2 1.
      if (I < J)
        XX[I][J] = 1;
      else if (I == J)
        XX[I][J] = 2;
      else
        XX[I][J] = 3;
      write() << w(XX[I][J], 3);
    });
    writeln();
  });
  SOR1_OSSZEG = 0;
  SOR2_OSSZEG = 0;
  SOR3_OSSZEG = 0;
  // A product has to start from 1, since a start of 0 would hold it at 0.
  for_to(I, 1, 3, [&] { SZORZAT[I] = 1; });
  for_to(I, 1, 3, [&] {
    for_to(J, 1, 3, [&] {
      // Picks the sum variable of the current row; row 3 holds 3 3 2, giving sum 8 and product 18.
      switch (I) {
        case 1:
          SOR1_OSSZEG = SOR1_OSSZEG + XX[I][J];
          break;
        case 2:
          SOR2_OSSZEG = SOR2_OSSZEG + XX[I][J];
          break;
        case 3:
          SOR3_OSSZEG = SOR3_OSSZEG + XX[I][J];
          break;
      }
      SZORZAT[I] = SZORZAT[I] * XX[I][J];
    });
  });
  writeln() << "1. sor összege: "_t << SOR1_OSSZEG;
  writeln() << "2. sor összege: "_t << SOR2_OSSZEG;
  writeln() << "3. sor összege: "_t << SOR3_OSSZEG;
  writeln();
  for_to(I, 1, 3, [&] { writeln() << w(I, 1) << ". sor szorzata: "_t << SZORZAT[I]; });
  readln();
}
