// Divides the larger of two whole numbers by the smaller, choosing the branch through a selector.
#include "rt.h"

using namespace rt;

Int16 OSZTANDO, OSZTO, HANYADOS, MARADEK, MUVELET;

void main_body() {
  writeln() << "Kérek két egész számot!"_t;
  write() << "Az első   : "_t;
  readln(OSZTANDO);
  write() << "A második : "_t;
  readln(OSZTO);
  if (OSZTANDO >= OSZTO)
    MUVELET = 1;
  else
    MUVELET = 2;
  switch (MUVELET) {
    case 1:
      HANYADOS = div(OSZTANDO, OSZTO);
      MARADEK = mod(OSZTANDO, OSZTO);
      writeln() << "Az első szám volt nagyobb"_t;
      break;
    case 2:
      HANYADOS = div(OSZTO, OSZTANDO);
      MARADEK = mod(OSZTO, OSZTANDO);
      writeln() << "A második szám volt nagyobb"_t;
      break;
  }
  writeln() << "Hányados  : "_t << HANYADOS;
  writeln() << "Maradék   : "_t << MARADEK;
  readln();
}
