// Lists a pupil text file whose name is asked and names the heaviest pupil.
#include "rt.h"

using namespace rt;

struct TANULO {
  Str<15> NEVE;
  Int16 KORA;
  Real SULYA;
};

TextFile F;
TANULO TAN, TANS;
Str<12> FNEV;

void main_body() {
  write() << "A fájl neve: "_t;
  readln(FNEV);
  bind(F, FNEV);
  io_checks(false);
  open_read(F);
  io_checks(true);
  if (io_result() != 0) {
    writeln() << "A fájl nem elérhető"_t;
    halt(1);
  }
  TANS.NEVE = ""_t;
  TANS.KORA = 0;
  TANS.SULYA = 0;
  writeln();
  while (!eof(F)) {
    // The name starts right after the weight, with the blank that separates them.
    readln(F, TAN.KORA, TAN.SULYA, TAN.NEVE);
    writeln() << w(TAN.NEVE, 15) << w(TAN.KORA, 4) << w(TAN.SULYA, 8, 1);
    if (TAN.SULYA > TANS.SULYA) TANS = TAN;
  }
  close(F);
  writeln() << "A legsúlyosabb diak: "_t << TANS.NEVE << " kora: "_t << TANS.KORA << "  súlya: "_t
            << w(TANS.SULYA, 8, 1);
  readln();
}
