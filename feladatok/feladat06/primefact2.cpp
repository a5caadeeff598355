// Writes the prime factors of a typed number joined by "*"; the smallest divisor is searched from
// 2 again for every factor.
#include "rt.h"

using namespace rt;

Int16 SZAM, OSZTO;

void main_body() {
  writeln() << "Törzstényezőkre bontás"_t;
  write() << "Szám: "_t;
  readln(SZAM);
  write() << "Törzstényezői: "_t;
  // 0 has no prime factors: halving it would give the factor 2 without end.
  if (SZAM != 0) {
    while (SZAM != 1) {
      OSZTO = 2;
      while (mod(SZAM, OSZTO) != 0) OSZTO = OSZTO + 1;
      SZAM = rt::div(SZAM, OSZTO);
      write() << OSZTO;
      if (SZAM != 1) write() << '*';
    }
  }
  readln();
}
