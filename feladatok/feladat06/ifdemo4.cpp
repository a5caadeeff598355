// Whole-number division of two numbers, the larger one divided when the first is strictly larger.
#include "rt.h"

using namespace rt;

Int16 SZAM1, SZAM2, EGESZ, MARADEK;

void main_body() {
  writeln() << "Kérek két egész számot!"_t;
  write() << "1. adat: "_t;
  readln(SZAM1);
  write() << "2. adat: "_t;
  readln(SZAM2);
  if (SZAM1 > SZAM2) {
    EGESZ = div(SZAM1, SZAM2);
    MARADEK = mod(SZAM1, SZAM2);
    writeln() << "Egész osztás eredménye: "_t << EGESZ << " maradék: "_t << MARADEK;
  } else {
    EGESZ = div(SZAM2, SZAM1);
    MARADEK = mod(SZAM2, SZAM1);
    writeln() << "Osztás eredménye: "_t << EGESZ << " maradék: "_t << MARADEK;
  }
  readln();
}
