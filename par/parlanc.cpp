/*
 * Builds the list by linking each new pair behind UTOLSO, which then moves on to it.
 */
#include "parlanc.h"

using namespace rt;

void FILE_OLVAS(FILE_TIP& F, PARMUTTIP& ELSO, PARMUTTIP& UTOLSO) {
  PARTIP PAROS;
  PARMUTTIP UJ;
  bind(F, "par.dat"_t);
  io_checks(false);
  open_existing(F);
  io_checks(true);
  if (io_result() != 0) {
    writeln() << "A fájl nem létezik!"_t;
    return;
  }
  // Only ELSO is cleared, so after an empty file it alone tells that the list is empty.
  ELSO = nullptr;
  while (!eof(F)) {
    UJ = new_block<PARTIP>();
    read(F, PAROS);
    UJ->FIU = PAROS.FIU;
    UJ->LANY = PAROS.LANY;
    UJ->FIU_KORA = PAROS.FIU_KORA;
    if (ELSO == nullptr) {
      ELSO = UJ;
      ELSO->KOVETKEZO = nullptr;
      ELSO->ELOZO = nullptr;
    } else {
      UTOLSO->KOVETKEZO = UJ;
      UJ->ELOZO = UTOLSO;
      UJ->KOVETKEZO = nullptr;
    }
    UTOLSO = UJ;
  }
  close(F);
}
