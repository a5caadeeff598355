// Writes the prime factors of a typed number joined by "*"; the trial divisor only ever climbs,
// since a factor once used up can no longer divide what is left.
#include "rt.h"

using namespace rt;

Int16 SZAM, OSZTO;
bool ELSO;

void main_body() {
  writeln() << "Törzstényezőkre bontás"_t;
  write() << "Szám: "_t;
  readln(SZAM);
  write() << "Törzstényezői: "_t;
  ELSO = true;
  // 0 has no prime factors: halving it would give the factor 2 without end.
  if (SZAM != 1 && SZAM != 0) {
    OSZTO = 2;
    do {
      if (mod(SZAM, OSZTO) == 0) {
        SZAM = rt::div(SZAM, OSZTO);
        if (ELSO) {
          write() << OSZTO;
          ELSO = false;
        } else {
          write() << '*' << OSZTO;
        }
      } else {
        OSZTO = OSZTO + 1;
      }
    } while (SZAM != 1);
  }
  readln();
}
