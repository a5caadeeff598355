// Reads a 3x3 matrix and reports the sum above its main diagonal, the product of the diagonal
// and the product below it.
#include "rt.h"

using namespace rt;

Array<Array<Int16, 1, 3>, 1, 3> W;
Int16 I, J;
Int16 FELSO_OSSZEG, ATLO_SZORZAT, ALSO_SZORZAT;

void main_body() {
  for_to(I, 1, 3, [&] {
    for_to(J, 1, 3, [&] {
      write() << "w["_t << w(I, 2) << ',' << w(J, 2) << "] = "_t;
      readln(W[I][J]);
    });
    writeln();
  });
  FELSO_OSSZEG = 0;
  ATLO_SZORZAT = 1;
  ALSO_SZORZAT = 1;
  for_to(I, 1, 3, [&] {
    for_to(J, 1, 3, [&] {
      if (I < J) FELSO_OSSZEG = FELSO_OSSZEG + W[I][J];
      if (I == J) ATLO_SZORZAT = ATLO_SZORZAT * W[I][J];
      if (I > J) ALSO_SZORZAT = ALSO_SZORZAT * W[I][J];
    });
  });
  writeln() << "Felső háromszög elemeinek összege: "_t << FELSO_OSSZEG;
  writeln() << "Átló elemeinek szorzata: "_t << ATLO_SZORZAT;
  writeln() << "Alsó háromszög elemeinek szorzata: "_t << ALSO_SZORZAT;
  readln();
}
