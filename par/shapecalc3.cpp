// Reads the inner and the outer radius of an annulus into a record and prints its area and
// perimeter; the outer radius is asked again until it exceeds the inner one.
#include "rt.h"

using namespace rt;

struct KORGYURU {
  Real RKULSO;
  Real RBELSO;
};

KORGYURU K1;
Real TER1, KER1;

void OLVAS(KORGYURU& K) {
  write() << "Belso sugar: "_t;
  readln(K.RBELSO);
  do {
    write() << "Kulso sugar: "_t;
    readln(K.RKULSO);
  } while (!(K.RKULSO > K.RBELSO));
}

void KORGYURUTERULET(KORGYURU K, Real& TER) {
  TER = (K.RKULSO * K.RKULSO - K.RBELSO * K.RBELSO) * pi;
}

// Both circumferences together.
void KORGYURUKERULET(KORGYURU K, Real& KER) { KER = pi * 2 * (K.RKULSO + K.RBELSO); }

void main_body() {
  OLVAS(K1);
  KORGYURUTERULET(K1, TER1);
  writeln() << "Körgyűrű területe: "_t << w(TER1, 9, 3);
  KORGYURUKERULET(K1, KER1);
  writeln() << "Körgyűrű kerülete: "_t << w(KER1, 9, 3);
  readln();
}
