// Pays out an amount from 1 to 60000 in banknotes and coins, greedily from the largest
// denomination; each denomination below 1000 is built from a power of ten.
#include "rt.h"

using namespace rt;

Int32 ERTEK;
Int16 CIMLET, I;

void main_body() {
  do {
    writeln() << "Kérem az összeget (1...60000)"_t;
    write() << "Összeg: "_t;
    readln(ERTEK);
  } while (!(ERTEK >= 1 && ERTEK <= 60000));
  writeln();
  writeln() << w("cimlet"_t, 8) << w("darab"_t, 15);
  CIMLET = rt::div(ERTEK, 5000);
  ERTEK = mod(ERTEK, 5000);
  if (CIMLET != 0) writeln() << w(5000, 7) << w(CIMLET, 15);
  CIMLET = rt::div(ERTEK, 1000);
  ERTEK = mod(ERTEK, 1000);
  if (CIMLET != 0) writeln() << w(1000, 7) << w(CIMLET, 15);
  // Each decade holds 5, 2 and 1 times its power of ten: I runs 500, 200, 100, ..., 5, 2, 1.
  for_downto(I, 9, 1, [&] {
    Whole64 cimlet_erteke = 0;
    switch (mod(I, 3)) {
      case 0:
        cimlet_erteke = 5 * round(exp((rt::div(I, 3) - 1) * ln(10)));
        break;
      case 2:
        cimlet_erteke = 2 * round(exp(rt::div(I, 3) * ln(10)));
        break;
      case 1:
        cimlet_erteke = round(exp(rt::div(I, 3) * ln(10)));
        break;
    }
    CIMLET = rt::div(ERTEK, cimlet_erteke);
    ERTEK = mod(ERTEK, cimlet_erteke);
    if (CIMLET != 0) writeln() << w(cimlet_erteke, 7) << w(CIMLET, 15);
  });
  readln();
}
