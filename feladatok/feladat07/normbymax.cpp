// Reads a list of reals, prints the largest and then every element divided by it.
#include "rt.h"

using namespace rt;

Array<Real, 1, 30> Y;
Int16 DB;
Int16 I;
Real MAX;

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 30));
  for_to(I, 1, DB, [&] {
    write() << "y["_t << w(I, 2) << "] = "_t;
    readln(Y[I]);
  });
  MAX = Y[1];
  for_to(I, 2, DB, [&] {
    if (Y[I] > MAX) MAX = Y[I];
  });
  writeln() << "Legnagyobb eleme: "_t << w(MAX, 6, 2);
  writeln() << "Normált elemek"_t;
  // A largest element of 0 is left to the run-time check of the division.
  for_to(I, 1, DB, [&] {
    Y[I] = Y[I] / MAX;
    writeln() << w(Y[I], 6, 2);
  });
  readln();
}
