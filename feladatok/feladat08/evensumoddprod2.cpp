// Reads up to 50 whole numbers and reports the sum of the even ones and the product of the odd
// ones.
#include "rt.h"

using namespace rt;

using TOMB = Array<Int16, 1, 50>;

TOMB Y1;
Int16 N1;
Int16 OSSZ, SZORZ;

void OLVAS(TOMB& Y, Int16& N) {
  Int16 I;
  write() << "Az elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << "x["_t << w(I, 2) << "]= "_t;
    // The number is read first; its index is tested when it is stored.
    Y[I] = readln_whole();
  });
}

Int16 PAROSOSSZEG(TOMB Y, Int16 N) {
  Int16 I;
  Int16 SZUM = 0;
  for_to(I, 1, N, [&] {
    if (mod(Y[I], 2) == 0) SZUM = SZUM + Y[I];
  });
  return SZUM;
}

// 1 when no element is odd.
Int16 PARATLANSZORZAT(TOMB Y, Int16 N) {
  Int16 I;
  Int16 SZOR = 1;
  for_to(I, 1, N, [&] {
    if (mod(Y[I], 2) != 0) SZOR = SZOR * Y[I];
  });
  return SZOR;
}

void main_body() {
  OLVAS(Y1, N1);
  OSSZ = PAROSOSSZEG(Y1, N1);
  writeln() << "A páros elemek összege  : "_t << OSSZ;
  SZORZ = PARATLANSZORZAT(Y1, N1);
  write() << "A páratlan elemek szorzata: "_t << SZORZ;
  readln();
}
