// Reads 2 to 20 points of the plane through the module tavm and prints the two that lie
// farthest apart, with their distance.
#include "tavm.h"

using namespace rt;

Pontok ADATOK;

void main_body() {
  OLVAS(ADATOK);
  TAVOLSAG(ADATOK);
  writeln();
  writeln() << "Két legtávolabbi pont x1: "_t << w(ADATOK.P1.X, 4, 0) << "  y1: "_t
            << w(ADATOK.P1.Y, 4, 0);
  writeln() << "                      x2: "_t << w(ADATOK.P2.X, 4, 0) << "  y2: "_t
            << w(ADATOK.P2.Y, 4, 0);
  writeln();
  writeln() << "A két pont távolsága: "_t << w(ADATOK.TAV, 10, 2);
  readln();
}
