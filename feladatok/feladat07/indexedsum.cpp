// Adds the elements of a list at the four positions a constant table names.
#include "rt.h"

using namespace rt;

const Array<Int16, 1, 4> INDEX{{2, 5, 6, 9}};

Array<Int16, 1, 15> X;  // only the first 10 are read
Int16 I, OSSZEG;

void main_body() {
  writeln() << "10 darab egész szám beolvasása"_t;
  for_to(I, 1, 10, [&] {
    write() << "x["_t << w(I, 2) << "] = "_t;
    readln(X[I]);
  });
  OSSZEG = 0;
  for_to(I, 1, 4, [&] { OSSZEG = OSSZEG + X[INDEX[I]]; });
  writeln() << "Összeg: "_t << OSSZEG;
  readln();
}
