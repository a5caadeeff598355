// Writes the prime factors of a typed number, each prime once with its exponent ("2^3*3^2");
// an exponent of 1 is not written.
#include "rt.h"

using namespace rt;

Int16 SZAM, OSZTO, ELOZO, HATV;
bool ELSO;

void main_body() {
  writeln() << "Törzstényezőkre bontás"_t;
  write() << "Szám: "_t;
  readln(SZAM);
  write() << "Törzstényezői: "_t;
  ELOZO = 2;
  HATV = 0;
  ELSO = true;
  while (SZAM != 1) {
    OSZTO = 2;
    while (mod(SZAM, OSZTO) != 0) OSZTO = OSZTO + 1;
    if (ELSO) {
      ELOZO = OSZTO;
      write() << OSZTO;
      ELSO = false;
    }
    if (OSZTO == ELOZO) {
      HATV = HATV + 1;
    } else if (HATV > 1) {
      // The previous prime's exponent is known only once a new prime turns up.
      write() << '^' << HATV << '*' << OSZTO;
      HATV = 1;
    } else {
      write() << '*' << OSZTO;
    }
    SZAM = rt::div(SZAM, OSZTO);
    // The last prime has no successor to close its exponent.
    if (SZAM == 1 && OSZTO == ELOZO && HATV > 1) write() << '^' << HATV;
    ELOZO = OSZTO;
  }
  readln();
}
