// Reads a cylinder's radius and height and prints its surface and volume; one record carries
// the data and the results through every routine.
#include "rt.h"

using namespace rt;

struct HENGER {
  Real SUGAR;
  Real MAGASSAG;
  Real TERF;
  Real FELSZ;
};

HENGER H;

void OLVAS(HENGER& HG) {
  writeln() << "A henger adatai"_t;
  write() << "Sugara   : "_t;
  readln(HG.SUGAR);
  write() << "Magassága: "_t;
  readln(HG.MAGASSAG);
}

void SZAMOL(HENGER& HG) {
  HG.TERF = HG.SUGAR * HG.SUGAR * pi * HG.MAGASSAG;
  HG.FELSZ = 2 * HG.SUGAR * pi * HG.MAGASSAG + HG.SUGAR * HG.SUGAR * 2 * pi;
}

void KIIR(HENGER HG) {
  writeln() << "A henger felszíne : "_t << w(HG.FELSZ, 6, 3);
  writeln() << "A henger térfogata: "_t << w(HG.TERF, 6, 3);
}

void main_body() {
  OLVAS(H);
  SZAMOL(H);
  KIIR(H);
  readln();
}
