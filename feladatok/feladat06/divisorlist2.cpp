// Lists the divisors of a typed whole number from 2 up to its half, ten to a line, with a loop
// tested before each pass, or says that it is prime.
#include "rt.h"

using namespace rt;

Int16 SZAM, OSZTO, SZAMLALO;
bool VAN;

void main_body() {
  VAN = false;
  writeln() << "Összes osztó keresése"_t;
  write() << "Szám: "_t;
  readln(SZAM);
  writeln() << "Osztók"_t;
  OSZTO = 2;
  SZAMLALO = 0;
  while (OSZTO <= rt::div(SZAM, 2)) {
    if (mod(SZAM, OSZTO) == 0) {
      write() << w(OSZTO, 6);
      VAN = true;
      SZAMLALO = SZAMLALO + 1;
      if (SZAMLALO == 10) {
        writeln();
        SZAMLALO = 0;
      }
    }
    OSZTO = OSZTO + 1;
  }
  if (!VAN) writeln() << "  prím szám"_t;
  readln();
}
