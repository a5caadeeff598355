// Reads a list of whole numbers and counts the odd and the even elements.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 20> ADAT;
Int16 DB;
Int16 I, PT, PAROS;

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 20));
  for_to(I, 1, DB, [&] {
    write() << "adat["_t << w(I, 2) << "] = "_t;
    readln(ADAT[I]);
  });
  PT = 0;
  PAROS = 0;
  for_to(I, 1, DB, [&] {
    if (mod(ADAT[I], 2) == 0)
      PAROS = PAROS + 1;
    else
      PT = PT + 1;
  });
  writeln() << "Páratlan elemek száma: "_t << PT;
  writeln() << "Páros elemek száma   : "_t << PAROS;
  readln();
}
