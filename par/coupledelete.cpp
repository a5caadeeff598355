// Loads "par.dat" into a doubly linked list, then deletes the first pair of each boy's name
// typed and lists the list again, until an empty name. The file itself is left as it was.
#include "parlanc.h"

using namespace rt;

FILE_TIP F;
PARMUTTIP ELSO_PAR, UTOLSO_PAR;
NEVTIP FIU;

void KIIR(PARMUTTIP ELSO) {
  if (ELSO != nullptr) {
    writeln();
    writeln() << "       Fiú neve   Kora    Lány neve"_t;
  }
  while (ELSO != nullptr) {
    writeln() << w(ELSO->FIU, 15) << w(ELSO->FIU_KORA, 6) << w(ELSO->LANY, 15);
    ELSO = ELSO->KOVETKEZO;
  }
  writeln();
}

void TOROL(NEVTIP FIUNEV, PARMUTTIP& ELSO, PARMUTTIP& UTOLSO) {
  PARMUTTIP P;
  Int16 VAN;
  VAN = 0;
  P = ELSO;
  while (P != nullptr && VAN == 0) {
    if (P->FIU == FIUNEV) {
      VAN = 1;
      if (P->ELOZO != nullptr)
        P->ELOZO->KOVETKEZO = P->KOVETKEZO;
      else
        ELSO = P->KOVETKEZO;
      if (P->KOVETKEZO != nullptr)
        P->KOVETKEZO->ELOZO = P->ELOZO;
      else
        UTOLSO = P->ELOZO;
      dispose(P);
    } else {
      P = P->KOVETKEZO;
    }
  }
  if (VAN == 0) writeln() << FIUNEV << " nem szerepelt a lácban!"_t;
}

void main_body() {
  FILE_OLVAS(F, ELSO_PAR, UTOLSO_PAR);
  KIIR(ELSO_PAR);
  writeln() << "Elem törlése a láncból (Enter a vége)"_t;
  write() << "Fiú neve :"_t;
  readln(FIU);
  while (length(FIU) != 0) {
    TOROL(FIU, ELSO_PAR, UTOLSO_PAR);
    KIIR(ELSO_PAR);
    write() << "Fiú neve (törlésre) :"_t;
    readln(FIU);
  }
}
