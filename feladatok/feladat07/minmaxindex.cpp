// Reads a list of reals and prints the largest and the smallest with their positions.
#include "rt.h"

using namespace rt;

Array<Real, 1, 30> X;
Int16 DB;
Int16 I, MAX_INDEX, MIN_INDEX;
Real MIN, MAX;

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 30));
  for_to(I, 1, DB, [&] {
    write() << "x["_t << w(I, 2) << "] = "_t;
    readln(X[I]);
  });
  MAX = X[1];
  MAX_INDEX = 1;
  MIN = X[1];
  MIN_INDEX = 1;
  // Strict tests: among equal extremes the first position stays.
  for_to(I, 2, DB, [&] {
    if (X[I] < MIN) {
      MIN = X[I];
      MIN_INDEX = I;
    }
    if (X[I] > MAX) {
      MAX = X[I];
      MAX_INDEX = I;
    }
  });
  writeln() << "Legnagyobb adat       : "_t << w(MAX, 6, 2);
  writeln() << "Legnagyobb adat indexe: "_t << MAX_INDEX;
  writeln() << "Legkisebb adat        : "_t << w(MIN, 6, 2);
  writeln() << "Legkisebb adat indexe : "_t << MIN_INDEX;
  readln();
}
