// Reads pairs of points of the plane, prints the distance of each pair, then the smallest and
// the largest distance.
#include "rt.h"

using namespace rt;

struct PONT {
  Int16 X, Y;
};
struct TAVOLSAG {
  PONT P1, P2;
  Real TAV;
};
using TAVTOMB = Array<TAVOLSAG, 1, 10>;

TAVTOMB T;
Int16 N;
Int16 I;
Real LEGKISEBB_TAV, LEGNAGYOBB_TAV;

void main_body() {
  do {
    write() << "távolságok száma: "_t;
    readln(N);
  } while (!(N >= 2 && N <= 10));
  for_to(I, 1, N, [&] {
    writeln();
    writeln() << "1. koordinátapont "_t;
    write() << "   x: "_t;
    readln(T[I].P1.X);
    write() << "   y: "_t;
    readln(T[I].P1.Y);
    writeln() << "2. koordinátapont "_t;
    write() << "   x: "_t;
    readln(T[I].P2.X);
    write() << "   y: "_t;
    readln(T[I].P2.Y);
    // The squares and their sum are exact: far-apart points must not wrap in 32 bits.
    T[I].TAV = sqrt(sqr64(T[I].P1.X - T[I].P2.X) + sqr64(T[I].P1.Y - T[I].P2.Y));
    writeln() << "Távolság: "_t << w(T[I].TAV, 8, 4);
  });
  LEGKISEBB_TAV = T[1].TAV;
  LEGNAGYOBB_TAV = T[1].TAV;
  for_to(I, 1, N, [&] {
    if (T[I].TAV < LEGKISEBB_TAV) LEGKISEBB_TAV = T[I].TAV;
    if (T[I].TAV > LEGNAGYOBB_TAV) LEGNAGYOBB_TAV = T[I].TAV;
  });
  writeln();
  writeln() << "Legkisebb távolság : "_t << w(LEGKISEBB_TAV, 6, 2);
  writeln() << "Legnagyobb távolság: "_t << w(LEGNAGYOBB_TAV, 6, 2);
  readln();
}
