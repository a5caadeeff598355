// Reads a list of whole numbers and prints the largest, the smallest and the mean of the two.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 30> Y;
Int16 DB;
Int16 I, MAX, MIN;
Real MAXMIN_ATLAG;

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
  MIN = Y[1];
  for_to(I, 2, DB, [&] {
    if (Y[I] > MAX) MAX = Y[I];
    if (Y[I] < MIN) MIN = Y[I];
  });
  MAXMIN_ATLAG = (MAX + MIN) / 2.0L;
  writeln() << "Legnagyobb eleme: "_t << MAX;
  writeln() << "Legkisebb eleme : "_t << MIN;
  writeln() << "Legnagyobb és a legkisebb elem átlaga: "_t << w(MAXMIN_ATLAG, 6, 2);
  readln();
}
