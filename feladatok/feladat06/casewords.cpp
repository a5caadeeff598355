// Names the numbers 1, 2 and 3 in words through a many-way selection.
#include "rt.h"

using namespace rt;

Int16 SZAM;

void main_body() {
  write() << "Szam (1..3): "_t;
  readln(SZAM);
  write() << "A beolvasott szám: "_t << SZAM;
  switch (SZAM) {
    case 1:
      write() << " - Egy"_t;
      break;
    case 2:
      write() << " - Ketto"_t;
      break;
    case 3:
      write() << " - Harom"_t;
      break;
    default:
      write() << " - A szám nem esik 1-3 közé!"_t;
  }
  writeln();
  readln();
}
