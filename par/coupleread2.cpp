// Loads "par.dat" into a doubly linked list and walks it forwards and backwards, listing the
// pairs and counting the boys at or under an age limit on each walk.
#include "console.h"
#include "parlanc.h"

using namespace rt;

FILE_TIP F;
PARMUTTIP ELSO_PAR, UTOLSO_PAR;
Int16 KORHATAR, DB1, DB2;

Int16 KERES_ELORE(Int16 KOR, PARMUTTIP ELSO) {
  PARMUTTIP P;
  Int16 DB;
  DB = 0;
  writeln();
  writeln() << "       Fiú neve   Kora    Lány neve"_t;
  P = ELSO;
  while (P != nullptr) {
    if (P->FIU_KORA <= KOR) ++DB;
    writeln() << w(P->FIU, 15) << w(P->FIU_KORA, 6) << w(P->LANY, 15);
    P = P->KOVETKEZO;
  }
  writeln();
  return DB;
}

Int16 KERES_HATRA(Int16 KOR, PARMUTTIP UTOLSO) {
  PARMUTTIP P;
  Int16 DB;
  DB = 0;
  writeln();
  writeln() << "       Fiú neve   Kora    Lány neve"_t;
  P = UTOLSO;
  while (P != nullptr) {
    if (P->FIU_KORA <= KOR) ++DB;
    writeln() << w(P->FIU, 15) << w(P->FIU_KORA, 6) << w(P->LANY, 15);
    P = P->ELOZO;
  }
  writeln();
  return DB;
}

void main_body() {
  FILE_OLVAS(F, ELSO_PAR, UTOLSO_PAR);
  write() << "Korhatár: "_t;
  readln(KORHATAR);
  writeln();
  writeln() << "Elôre keresés a láncban"_t;
  DB1 = KERES_ELORE(KORHATAR, ELSO_PAR);
  writeln() << "    "_t << w(KORHATAR, 2) << " év alatti fiúk száma: "_t << DB1;
  writeln();
  writeln() << "Hátra keresés a láncban"_t;
  DB2 = KERES_HATRA(KORHATAR, UTOLSO_PAR);
  writeln() << "    "_t << w(KORHATAR, 2) << " év alatti fiúk száma: "_t << DB2;
  readln();
}
