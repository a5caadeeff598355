// Copies the multiples of 4 and the multiples of 3 of a list into two further arrays, in input
// order, and lists them.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 20> Z, OSZT4, OSZT3;
Int16 N, I, DB4, DB3;

void main_body() {
  do {
    write() << "Elemek száma: "_t;
    readln(N);
  } while (N < 1 || N > 20);
  for_to(I, 1, N, [&] {
    write() << "z["_t << w(I, 2) << "] = "_t;
    readln(Z[I]);
  });
  DB4 = 0;
  DB3 = 0;
  for_to(I, 1, N, [&] {
    if (mod(Z[I], 4) == 0) {
      DB4 = DB4 + 1;
      OSZT4[DB4] = Z[I];
    }
    if (mod(Z[I], 3) == 0) {
      DB3 = DB3 + 1;
      OSZT3[DB3] = Z[I];
    }
  });
  writeln() << "4-gyel oszthatók száma: "_t << DB4;
  for_to(I, 1, DB4, [&] { writeln() << OSZT4[I]; });
  writeln() << "3-mal oszthatók száma: "_t << DB3;
  for_to(I, 1, DB3, [&] { writeln() << OSZT3[I]; });
  readln();
}
