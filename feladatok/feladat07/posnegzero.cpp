// Reads a list of whole numbers and counts the positive, negative and zero elements.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 30> X;
Int16 N;
Int16 I, POZ_DB, NEG_DB, ZERUS_DB;

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(N);
  } while (!(N >= 1 && N <= 30));
  for_to(I, 1, N, [&] {
    write() << "x["_t << w(I, 2) << "] = "_t;
    readln(X[I]);
  });
  POZ_DB = 0;
  NEG_DB = 0;
  ZERUS_DB = 0;
  for_to(I, 1, N, [&] {
    if (X[I] < 0)
      NEG_DB = NEG_DB + 1;
    else if (X[I] > 0)
      POZ_DB = POZ_DB + 1;
    else
      ZERUS_DB = ZERUS_DB + 1;
  });
  writeln() << "Pozitív elemek száma: "_t << POZ_DB;
  writeln() << "Negatív elemek száma: "_t << NEG_DB;
  writeln() << "Zérus elemek száma  : "_t << ZERUS_DB;
  readln();
}
