#include "tavm.h"

using namespace rt;

void OLVAS(Pontok& ADAT) {
  std::int16_t I;
  UncheckedInt64 typed;  // the count as read, 32 bits
  do {
    write() << "Az adatok száma (min.2): "_t;
    readln(typed);
    ADAT.DB = low16(typed);  // no range check: 65538 gives 2
  } while (!(ADAT.DB >= 2 && ADAT.DB <= 20));
  for_to(I, 1, ADAT.DB, [&] {
    writeln();
    write() << w(I, 2) << ". adat x koord: "_t;
    readln(ADAT.PT[I].X);
    write() << "         y koord: "_t;
    readln(ADAT.PT[I].Y);
  });
  ADAT.TAV = 0;
  ADAT.P1 = {0, 0};
  ADAT.P2 = {0, 0};
}

// Every ordered pair with J >= 2 is tried, I = J included; only a strictly greater distance
// replaces the best, so the first farthest pair found wins.
void TAVOLSAG(Pontok& ADAT) {
  std::int16_t I, J, A, B;
  Real MAX;
  A = 1;
  B = 2;
  MAX = 0;
  for_to(I, 1, ADAT.DB - 1, [&] {
    for_to(J, 2, ADAT.DB, [&] {
      ADAT.TAV = sqrt(sqr(ADAT.PT[I].X - ADAT.PT[J].X) + sqr(ADAT.PT[I].Y - ADAT.PT[J].Y));
      if (ADAT.TAV > MAX) {
        MAX = ADAT.TAV;
        A = I;
        B = J;
      }
    });
  });
  ADAT.TAV = MAX;
  ADAT.P1 = ADAT.PT[A];
  ADAT.P2 = ADAT.PT[B];
}
