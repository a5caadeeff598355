// Reads pairs of points, lists them with their distances, and reports the sum of the distances
// and the pair that lies farthest apart.
#include "rt.h"

using namespace rt;

struct KOORD {
  Int16 X1, Y1, X2, Y2;
  Real TAV;
};

using KOORDINATAK = Array<KOORD, 1, 30>;

KOORDINATAK K;
Int16 K_DB;
Real OSSZ_TAV;
KOORD MAX_KOORD;

void KOORDOLVAS(KOORDINATAK& KD, Int16& N) {
  Int16 I;
  write() << "A koordináták darabszáma: "_t;
  readln(N);
  writeln() << "A koordináták adatai"_t;
  for_to(I, 1, N, [&] {
    // Each coordinate is read first; the pair's index is tested when it is stored.
    write() << "1.koord  x1 : "_t;
    KD[I].X1 = readln_whole();
    write() << "         y1 : "_t;
    KD[I].Y1 = readln_whole();
    write() << "2.koord  x2 : "_t;
    KD[I].X2 = readln_whole();
    write() << "         y2 : "_t;
    KD[I].Y2 = readln_whole();
    // Exact squares: points up to 65535 apart on an axis neither wrap nor overflow.
    KD[I].TAV = sqrt(sqr64(KD[I].X1 - KD[I].X2) + sqr64(KD[I].Y1 - KD[I].Y2));
    writeln();
  });
}

void KIIR(KOORDINATAK KD, Int16 N) {
  Int16 I;
  writeln();
  writeln() << "A koordináták adatainak megjelenítése"_t;
  writeln();
  writeln() << "   x1   y1    x2   y2     tav  "_t;
  writeln() << "-------------------------------"_t;
  for_to(I, 1, N, [&] {
    writeln() << w(KD[I].X1, 5) << w(KD[I].Y1, 5) << w(KD[I].X2, 6) << w(KD[I].Y2, 5)
              << w(KD[I].TAV, 9, 1);
  });
}

Real OSSZTAV(KOORDINATAK KD, Int16 N) {
  Int16 I;
  Real TAVOLSAG = 0;
  for_to(I, 1, N, [&] { TAVOLSAG = TAVOLSAG + KD[I].TAV; });
  return TAVOLSAG;
}

void MAXTAVKERES(KOORDINATAK KD, Int16 N, KOORD& MAXTAV) {
  Int16 I;
  MAXTAV = KD[1];
  for_to(I, 2, N, [&] {
    if (KD[I].TAV > MAXTAV.TAV) MAXTAV = KD[I];
  });
}

void MAXKIIR(KOORD MK) {
  writeln();
  writeln() << "A max távolságú koordinátapont adatainak megjelenítése"_t;
  writeln();
  writeln() << "   x1   y1    x2   y2     tav  "_t;
  writeln() << "-------------------------------"_t;
  writeln() << w(MK.X1, 5) << w(MK.Y1, 5) << w(MK.X2, 6) << w(MK.Y2, 5) << w(MK.TAV, 9, 1);
}

void main_body() {
  KOORDOLVAS(K, K_DB);
  KIIR(K, K_DB);
  OSSZ_TAV = OSSZTAV(K, K_DB);
  MAXTAVKERES(K, K_DB, MAX_KOORD);
  writeln();
  writeln() << "A távolságok összege: "_t << w(OSSZ_TAV, 6, 2);
  MAXKIIR(MAX_KOORD);
  readln();
}
