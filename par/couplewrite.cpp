// Writes the name pairs typed in (boy's name, his age, girl's name) to a new "par.dat", until
// an empty boy's name.
#include "partip.h"

using namespace rt;

FILE_TIP F;

void FILE_IR(FILE_TIP& F) {
  String FIU;
  PARMUTTIP PAR;
  bind(F, "par.dat"_t);
  create(F);
  PAR = new_block<PARTIP>();
  do {
    write() << "Fiú neve : "_t;
    readln(FIU);
    if (length(FIU) != 0) {
      PAR->FIU = FIU;
      write() << "Kora     : "_t;
      readln(PAR->FIU_KORA);
      write() << "Lány neve: "_t;
      readln(PAR->LANY);
      writeln();
      write(F, *PAR);
    }
  } while (length(FIU) != 0);
  dispose(PAR);
  close(F);
}

void main_body() {
  FILE_IR(F);
  readln();
}
