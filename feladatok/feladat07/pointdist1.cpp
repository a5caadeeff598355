// Reads two points of the plane and prints their distance.
#include "rt.h"

using namespace rt;

struct PONT {
  Int16 X, Y;
};
struct TAVOLSAG {
  PONT P1, P2;
  Real TAV;
};

TAVOLSAG T;

void main_body() {
  writeln() << "1. koordinátapont "_t;
  write() << "   x: "_t;
  readln(T.P1.X);
  write() << "   y: "_t;
  readln(T.P1.Y);
  writeln() << "2. koordinátapont "_t;
  write() << "   x: "_t;
  readln(T.P2.X);
  write() << "   y: "_t;
  readln(T.P2.Y);
  // The squares and their sum are exact: far-apart points must not wrap in 32 bits.
  T.TAV = sqrt(sqr64(T.P1.X - T.P2.X) + sqr64(T.P1.Y - T.P2.Y));
  writeln() << "Távolság: "_t << w(T.TAV, 8, 4);
  readln();
}
