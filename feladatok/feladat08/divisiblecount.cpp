// Reads up to 10 whole numbers and a divisor, and counts the numbers that the divisor divides.
#include "rt.h"

using namespace rt;

using TOMB = Array<Int16, 1, 10>;

TOMB X;
Int16 M;
Int16 OSZTHAT;
Int16 OSZT_DB;

void OLVAS(Int16& N, TOMB& V) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << I << ". elem : "_t;
    // The number is read first; its index is tested when it is stored.
    V[I] = readln_whole();
  });
}

Int16 SZAMOL(Int16 N, TOMB V, Int16 OSZT) {
  Int16 I;
  Int16 DB = 0;
  for_to(I, 1, N, [&] {
    if (mod(V[I], OSZT) == 0) DB = DB + 1;
  });
  return DB;
}

void main_body() {
  OLVAS(M, X);
  writeln();
  write() << "Oszthatóság: "_t;
  readln(OSZTHAT);
  OSZT_DB = SZAMOL(M, X, OSZTHAT);
  writeln() << "A tömb elemei közül "_t << OSZT_DB << " elem osztható: "_t << OSZTHAT;
  readln();
}
