// Writes the pupils typed in as lines of a text file whose name is asked: age, weight, name.
#include "rt.h"

using namespace rt;

struct TANULO {
  Str<15> NEVE;
  Int16 KORA;
  Real SULYA;
};

TextFile F;
TANULO TAN;
Int16 I, N;
Str<12> FNEV;

void main_body() {
  write() << "A fájl neve: "_t;
  readln(FNEV);
  bind(F, FNEV);
  // An unusable file is answered with our own message, not the run-time error stop.
  io_checks(false);
  create(F);
  io_checks(true);
  if (io_result() != 0) {
    writeln() << "Fájl hiba"_t;
    halt(1);
  }
  write() << "tanulók száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    write() << "Neve: "_t;
    readln(TAN.NEVE);
    write() << "Kora: "_t;
    readln(TAN.KORA);
    write() << "Súlya: "_t;
    readln(TAN.SULYA);
    writeln(F) << w(TAN.KORA, 4) << ' ' << w(TAN.SULYA, 6, 1) << ' ' << TAN.NEVE;
  });
  close(F);
}
