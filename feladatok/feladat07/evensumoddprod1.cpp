// Reads a list of whole numbers and prints the sum and average of the even ones and the product
// of the odd ones.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 15> Y;
Int16 DB;
Int16 I;
Int16 OSSZEG;   // sum of the even elements
Int16 SZORZAT;  // product of the odd elements
Int16 YDB;      // number of even elements
Real ATLAG;     // average of the even elements

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 15));
  for_to(I, 1, DB, [&] {
    write() << "y["_t << w(I, 2) << "] = "_t;
    readln(Y[I]);
  });
  OSSZEG = 0;
  YDB = 0;
  SZORZAT = 1;
  for_to(I, 1, DB, [&] {
    if (mod(Y[I], 2) == 0) {
      OSSZEG = OSSZEG + Y[I];
      YDB = YDB + 1;
    } else
      SZORZAT = SZORZAT * Y[I];
  });
  // No even element leaves 0 / 0 to the run-time check.
  ATLAG = static_cast<long double>(OSSZEG) / YDB;
  writeln() << "Páros adatainak összege: "_t << OSSZEG;
  writeln() << "Páros adatainak átlaga:  "_t << w(ATLAG, 6, 2);
  writeln() << "Páratlan adatainak szorzata: "_t << SZORZAT;
  readln();
}
