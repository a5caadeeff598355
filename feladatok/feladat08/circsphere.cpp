// Reads a circle's radius and a sphere's radius and prints the circle's circumference and area
// and the sphere's surface and volume; a mode parameter (1 circle, 2 sphere) picks the prompt
// and the formula in each routine.
#include "rt.h"

using namespace rt;

Real R1, R2;
Real TER1, KER1;
Real FELSZ2, TERF2;

void OLVAS(Int16 VALASZT, Real& R) {
  switch (VALASZT) {
    case 1:
      write() << "Kör sugara : "_t;
      readln(R);
      break;
    case 2:
      write() << "Gömb sugara: "_t;
      readln(R);
      break;
  }
}

// The circle's area or the sphere's volume.
void TERULETTERFOGAT(Real R, Int16 VALASZT, Real& T) {
  switch (VALASZT) {
    case 1:
      T = R * R * pi;
      break;
    case 2:
      T = R * R * 4 * R * pi / 3;
      break;
  }
}

// The circle's circumference or the sphere's surface.
void KERULETFELSZIN(Real R, Int16 VALASZT, Real& K) {
  switch (VALASZT) {
    case 1:
      K = R * 2 * pi;
      break;
    case 2:
      K = R * R * 4 * pi;
      break;
  }
}

void main_body() {
  OLVAS(1, R1);
  TERULETTERFOGAT(R1, 1, TER1);
  KERULETFELSZIN(R1, 1, KER1);
  writeln() << "Kör kerülete : "_t << w(KER1, 9, 3);
  writeln() << "Kör területe : "_t << w(TER1, 9, 3);
  writeln();
  OLVAS(2, R2);
  TERULETTERFOGAT(R2, 2, TERF2);
  KERULETFELSZIN(R2, 2, FELSZ2);
  writeln() << "Gömb felszine : "_t << w(FELSZ2, 9, 3);
  writeln() << "Gömb térfogata: "_t << w(TERF2, 9, 3);
  readln();
}
