// Reads a cuboid's edges into a record and prints its volume and surface.
#include "rt.h"

using namespace rt;

struct TEGLATEST_TIPUS {
  Real A_OLDAL, B_OLDAL, C_OLDAL;
  Real TERFOGAT;  // volume
  Real FELSZIN;   // surface
};

TEGLATEST_TIPUS TG;

void main_body() {
  write() << "Téglatest a oldala: "_t;
  readln(TG.A_OLDAL);
  write() << "Téglatest b oldala: "_t;
  readln(TG.B_OLDAL);
  write() << "Téglatest c oldala: "_t;
  readln(TG.C_OLDAL);
  TG.TERFOGAT = (TG.A_OLDAL * TG.B_OLDAL) * TG.C_OLDAL;
  TG.FELSZIN = ((TG.A_OLDAL * TG.B_OLDAL + TG.A_OLDAL * TG.C_OLDAL) + TG.B_OLDAL * TG.C_OLDAL) * 2;
  writeln() << "A téglatest térfogata: "_t << w(TG.TERFOGAT, 6, 2);
  writeln() << "A téglatest felszíne : "_t << w(TG.FELSZIN, 6, 2);
  readln();
}
