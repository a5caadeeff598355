// Writes the integers typed to a typed file whose name is asked, reads them back and counts the
// negative, positive and zero ones.
#include "rt.h"

using namespace rt;

using FV = FileOf<Int16>;
using TOMB = Array<Int16, 1, 100>;

FV F;
String FILENEV;
TOMB X;
Int16 DB, P, Z, M;

void IR(FV& F, String FILENEV) {
  Int16 I, K, N;
  bind(F, FILENEV);
  create(F);
  write() << "Elemek száma : "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << "adat: "_t;
    readln(K);
    write(F, K);
  });
  close(F);
}

void OLVAS(FV& F, String FILENEV, TOMB& T, Int16& NEG, Int16& POZ, Int16& ZERO, Int16& N) {
  Int16 K;
  bind(F, FILENEV);
  open_existing(F);
  N = 0;
  NEG = 0;
  POZ = 0;
  ZERO = 0;
  while (!eof(F)) {
    read(F, K);
    N = N + 1;
    T[N] = K;
    if (T[N] < 0) NEG = NEG + 1;
    if (T[N] > 0) POZ = POZ + 1;
    if (T[N] == 0) ZERO = ZERO + 1;
  }
  writeln();
  close(F);
}

void main_body() {
  write() << "Kérem a fájl nevét: "_t;
  readln(FILENEV);
  IR(F, FILENEV);
  OLVAS(F, FILENEV, X, DB, P, Z, M);
  writeln() << "A negatív elemek száma: "_t << DB;
  writeln() << "A pozitív elemek száma: "_t << P;
  writeln() << "A zérus   elemek száma: "_t << Z;
  readln();
}
