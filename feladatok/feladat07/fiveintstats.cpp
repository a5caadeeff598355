// Reads five whole numbers into a record and prints their sum, mean and product.
#include "rt.h"

using namespace rt;

struct TOMB {
  Array<Int16, 1, 5> X;
  Int16 OSSZEG;
  Int16 SZORZAT;
  Real ATLAG;
};

TOMB T;
Int16 I;

void main_body() {
  for_to(I, 1, 5, [&] {
    write() << w(I, 2) << ". elem: "_t;
    readln(T.X[I]);
  });
  T.OSSZEG = 0;
  T.SZORZAT = 1;
  for_to(I, 1, 5, [&] {
    T.OSSZEG = T.OSSZEG + T.X[I];
    T.SZORZAT = T.SZORZAT * T.X[I];
  });
  T.ATLAG = T.OSSZEG / 5.0L;
  writeln();
  writeln() << "Összeg: "_t << T.OSSZEG;
  writeln() << "Átlag : "_t << w(T.ATLAG, 6, 2);
  writeln() << "Szorzat: "_t << T.SZORZAT;
  readln();
}
