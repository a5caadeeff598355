// Reads a list of whole numbers and prints the count and sum of the odd ones and the count and
// product of the even ones.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 20> K;
Int16 DB;
Int16 I;
Int16 PTOSSZEG;  // sum of the odd elements
Int16 PTDB;      // number of odd elements
Int16 PAROSDB;   // number of even elements
Int16 SZORZAT;   // product of the even elements

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 20));
  for_to(I, 1, DB, [&] {
    write() << "k["_t << w(I, 2) << "] = "_t;
    readln(K[I]);
  });
  PTOSSZEG = 0;
  PTDB = 0;
  SZORZAT = 1;
  PAROSDB = 0;
  for_to(I, 1, DB, [&] {
    if (mod(K[I], 2) == 0) {
      PAROSDB = PAROSDB + 1;
      SZORZAT = SZORZAT * K[I];
    } else {
      PTDB = PTDB + 1;
      PTOSSZEG = PTOSSZEG + K[I];
    }
  });
  writeln() << "Páratlan adatok száma  : "_t << PTDB;
  writeln() << "Páratlan adatok összege: "_t << PTOSSZEG;
  writeln() << "Páros adatok darabszáma: "_t << PAROSDB;
  writeln() << "Páros adatok szorzata  : "_t << SZORZAT;
  readln();
}
