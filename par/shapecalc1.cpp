// Reads a sphere's radius and prints its surface and volume; one record carries the radius and
// the results through every routine.
#include "rt.h"

using namespace rt;

struct GOMB {
  Real SUGAR;
  Real TERF;
  Real FELSZ;
};

GOMB G;

void OLVAS(GOMB& GR) {
  write() << "A gömb sugara: "_t;
  readln(GR.SUGAR);
}

void SZAMOL(GOMB& GR) {
  GR.TERF = GR.SUGAR * GR.SUGAR * 4 * GR.SUGAR * pi / 3;
  GR.FELSZ = GR.SUGAR * GR.SUGAR * 4 * pi;
}

void KIIR(GOMB GR) {
  writeln() << "A gömb felszíne : "_t << w(GR.FELSZ, 6, 3);
  writeln() << "A gömb térfogata: "_t << w(GR.TERF, 6, 3);
}

void main_body() {
  OLVAS(G);
  SZAMOL(G);
  KIIR(G);
  readln();
}
