// Rearranges ten numbers by the parity of their positions: the even places from the front, the
// odd places from the back.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 10> X, Y;
Int16 I, PAROS, PARATLAN;

void main_body() {
  writeln() << "Kérem a tömb 10 darab elemét: "_t;
  for_to(I, 1, 10, [&] {
    write() << "a["_t << I << "]= "_t;
    readln(X[I]);
  });
  PAROS = 1;
  PARATLAN = 10;
  for_to(I, 1, 10, [&] {
    if (!odd(I)) {
      Y[PAROS] = X[I];
      PAROS = PAROS + 1;
    } else {
      Y[PARATLAN] = X[I];
      PARATLAN = PARATLAN - 1;
    }
  });
  writeln() << "Az eredeti tömb:"_t;
  for_to(I, 1, 10, [&] { write() << w(X[I], 6); });
  writeln();
  writeln() << "A rendezett tömb:"_t;
  for_to(I, 1, 10, [&] { write() << w(Y[I], 6); });
  writeln();
  readln();
}
