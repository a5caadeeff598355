// Reads the inner and the outer radius of an annulus and prints its area and perimeter; the
// outer radius is asked again until it exceeds the inner one.
#include "rt.h"

using namespace rt;

Real RKULSO, RBELSO;
Real TER, KER;

void OLVAS(Real& RK, Real& RB) {
  write() << "Belso sugar: "_t;
  readln(RB);
  do {
    write() << "Kulso sugar: "_t;
    readln(RK);
  } while (!(RK > RB));
}

void KORGYURUTERULET(Real RK, Real RB, Real& T) { T = (RK * RK - RB * RB) * pi; }

// Both circumferences together.
void KORGYURUKERULET(Real RK, Real RB, Real& K) { K = pi * 2 * (RK + RB); }

void main_body() {
  OLVAS(RKULSO, RBELSO);
  KORGYURUTERULET(RKULSO, RBELSO, TER);
  writeln() << "Körgyűrű területe: "_t << w(TER, 9, 3);
  KORGYURUKERULET(RKULSO, RBELSO, KER);
  writeln() << "Körgyűrű kerülete: "_t << w(KER, 9, 3);
  readln();
}
