// Divides the larger of two whole numbers by the smaller: quotient and remainder.
#include "rt.h"

using namespace rt;

Int16 OSZTANDO, OSZTO, HANYADOS, MARADEK;

void main_body() {
  writeln() << "Kérek két egész számot!"_t;
  write() << "Az első   : "_t;
  readln(OSZTANDO);
  write() << "A második : "_t;
  readln(OSZTO);
  if (OSZTANDO >= OSZTO) {
    HANYADOS = div(OSZTANDO, OSZTO);
    MARADEK = mod(OSZTANDO, OSZTO);
    writeln() << "Az első szám volt nagyobb"_t;
  } else {
    HANYADOS = div(OSZTO, OSZTANDO);
    MARADEK = mod(OSZTO, OSZTANDO);
    writeln() << "A második szám volt nagyobb"_t;
  }
  writeln() << "Hányados  : "_t << HANYADOS;
  writeln() << "Maradék   : "_t << MARADEK;
  readln();
}
