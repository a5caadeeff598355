// Reads up to 30 integers into a heap array and counts the positive, negative and zero ones into
// heap counters and, by a function, sums the positive ones.
#include "ptomb.h"

using namespace rt;

PTOMB PW;
Int16 W_DB, POZOSSZ;
PINTEGER POZ_DB, NEG_DB, ZERO_DB;

// Only the counters that the pointers lead to are written; the pointers stay as they are.
void KERES(PTOMB X, Int16 N, PINTEGER& POZ, PINTEGER& NEG, PINTEGER& ZERO) {
  Int16 I;
  *POZ = 0;
  *NEG = 0;
  *ZERO = 0;
  for_to(I, 1, N, [&] {
    if ((*X)[I] > 0) *POZ = *POZ + 1;
    if ((*X)[I] < 0) *NEG = *NEG + 1;
    if ((*X)[I] == 0) *ZERO = *ZERO + 1;
  });
}

// A sum beyond 32767 stops the program when it is stored (201).
Int16 POZOSSZEG(PTOMB X, Int16 N) {
  Int16 I, S;
  S = 0;
  for_to(I, 1, N, [&] {
    if ((*X)[I] > 0) S = S + (*X)[I];
  });
  return S;
}

void main_body() {
  POZ_DB = new_block<Int16>();
  NEG_DB = new_block<Int16>();
  ZERO_DB = new_block<Int16>();
  OLVAS(PW, W_DB);
  KERES(PW, W_DB, POZ_DB, NEG_DB, ZERO_DB);
  POZOSSZ = POZOSSZEG(PW, W_DB);
  writeln() << "Pozítivok száma  : "_t << *POZ_DB;
  writeln() << "Negatívok száma  : "_t << *NEG_DB;
  writeln() << "Zérusok száma    : "_t << *ZERO_DB;
  writeln() << "Pozítivok összege: "_t << POZOSSZ;
  dispose(POZ_DB);
  dispose(NEG_DB);
  dispose(ZERO_DB);
  dispose(PW);
  readln();
}
