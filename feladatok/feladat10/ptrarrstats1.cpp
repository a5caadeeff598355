// Reads up to 30 integers into a heap array and counts the even and odd ones into heap counters
// and, by a function, those divisible by 3.
#include "ptomb.h"

using namespace rt;

PTOMB PY;
Int16 Y_DB, OSZT3;
PINTEGER PAR_DB, PT_DB;

// Only the counters that the pointers lead to are written; the pointers stay as they are.
void KERES(PTOMB X, Int16 N, PINTEGER& PAROSAK, PINTEGER& PARATLANOK) {
  Int16 I;
  *PAROSAK = 0;
  *PARATLANOK = 0;
  for_to(I, 1, N, [&] {
    if (mod((*X)[I], 2) == 0)
      *PAROSAK = *PAROSAK + 1;
    else
      *PARATLANOK = *PARATLANOK + 1;
  });
}

Int16 OSZTHATO3(PTOMB X, Int16 N) {
  Int16 I, DB;
  DB = 0;
  for_to(I, 1, N, [&] {
    if (mod((*X)[I], 3) == 0) DB = DB + 1;
  });
  return DB;
}

void main_body() {
  PAR_DB = new_block<Int16>();
  PT_DB = new_block<Int16>();
  OLVAS(PY, Y_DB);
  KERES(PY, Y_DB, PAR_DB, PT_DB);
  OSZT3 = OSZTHATO3(PY, Y_DB);
  writeln() << "Párosak száma        : "_t << *PAR_DB;
  writeln() << "Páratlanok száma     : "_t << *PT_DB;
  writeln() << "3-mal oszthatók száma: "_t << OSZT3;
  dispose(PAR_DB);
  dispose(PT_DB);
  dispose(PY);
  readln();
}
