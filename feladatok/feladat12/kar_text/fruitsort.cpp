// Reads the blank-separated fruit names of "gyumolcs.txt", lists them, sorts them and lists
// them again.
#include "rt.h"

using namespace rt;

using S = Str<12>;
using TOMB = Array<S, 1, 100>;

TOMB GY;
Int16 DB;

// Every byte but the blank belongs to a name, line ends included; a name ends at its blank.
void OLVAS(TOMB& X, Int16& N) {
  Int16 J;
  S SZ;
  TextFile F;
  Char C;
  bind(F, "gyumolcs.txt"_t);
  open_read(F);
  J = 0;
  N = 0;
  while (!eof(F)) {
    read(F, C);
    if (C != ' ') {
      J = J + 1;
      SZ[J] = C;
    } else {
      SZ.set_length(J);
      J = 0;
      N = N + 1;
      X[N] = SZ;
    }
  }
}

void KIIR(TOMB X, Int16 N) {
  Int16 I;
  for_to(I, 1, N, [&] { writeln() << X[I]; });
}

void RENDEZ(TOMB& X, Int16 N) {
  Int16 I, J;
  S SZ;
  for_to(I, 1, N - 1, [&] {
    for_to(J, I + 1, N, [&] {
      if (X[I] > X[J]) {
        SZ = X[I];
        X[I] = X[J];
        X[J] = SZ;
      }
    });
  });
}

void main_body() {
  OLVAS(GY, DB);
  writeln() << "A gyumolcs.txt tartalma"_t;
  KIIR(GY, DB);
  RENDEZ(GY, DB);
  writeln();
  writeln() << "Rendezett adatok"_t;
  KIIR(GY, DB);
  readln();
}
