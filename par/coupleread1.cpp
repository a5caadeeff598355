// Lists "par.dat" pair by pair and counts the boys at or under an age limit.
#include "partip.h"

using namespace rt;

FILE_TIP F;
Int16 DB, KORHATAR;

void FILE_OLVAS(FILE_TIP& F, Int16 KOR, Int16& DB) {
  PARTIP PAROS;
  bind(F, "par.dat"_t);
  io_checks(false);
  open_existing(F);
  io_checks(true);
  if (io_result() != 0) {
    writeln() << "A fájl nem létezik!"_t;
    return;
  }
  DB = 0;
  writeln();
  writeln() << "       Fiú neve   Kora    Lány neve"_t;
  while (!eof(F)) {
    read(F, PAROS);
    writeln() << w(PAROS.FIU, 15) << w(PAROS.FIU_KORA, 6) << w(PAROS.LANY, 15);
    if (PAROS.FIU_KORA <= KOR) ++DB;
  }
  writeln();
  close(F);
}

void main_body() {
  write() << "Korhatár: "_t;
  readln(KORHATAR);
  FILE_OLVAS(F, KORHATAR, DB);
  writeln() << w(KORHATAR, 2) << " év alatti fiúk száma: "_t << DB;
  readln();
}
