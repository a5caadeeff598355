// Reads the radii of up to 20 circles and lists each circle's area and circumference.
#include "rt.h"

using namespace rt;

// Passes one array through three steps in a fixed order: reading sets the radii, the calculation
// fills in the other two fields of each record, and the listing prints all three.
struct KOR {
  Real SUGAR, TER, KER;
};

using KOROK = Array<KOR, 1, 20>;

KOROK K;
Int16 K_SZAMA;

void OLVAS(KOROK& KR, Int16& DB) {
  Int16 I;
  do {
    write() << "Körök száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 20));
  for_to(I, 1, DB, [&] {
    write() << w(I, 2) << ".kör sugara: "_t;
    readln(KR[I].SUGAR);
  });
}

// Takes the array by reference so the results reach the caller; a radius of 3 gives area 28.27 and
// circumference 18.85.
void SZAMITASOK(KOROK& KR, Int16 DB) {
  Int16 I;
  for_to(I, 1, DB, [&] {
    KR[I].TER = (KR[I].SUGAR * KR[I].SUGAR) * pi;
    KR[I].KER = (2 * KR[I].SUGAR) * pi;
  });
}

void EREDMENYTKIIR(KOROK KR, Int16 DB) {
  Int16 I;
  writeln() << "   sugár     terület     kerület"_t;
  for_to(I, 1, DB,
         [&] { writeln() << w(KR[I].SUGAR, 8, 1) << w(KR[I].TER, 12, 2) << w(KR[I].KER, 12, 2); });
}

void main_body() {
  OLVAS(K, K_SZAMA);
  SZAMITASOK(K, K_SZAMA);
  EREDMENYTKIIR(K, K_SZAMA);
  readln();
}
