// Geometric mean of 1 and 2, kept in three plain variables.
#include "rt.h"

using namespace rt;

Real X, Y, Z;

void main_body() {
  writeln() << "1. feladat: normal Pascal program"_t;
  X = 1;
  Y = 2;
  Z = sqrt(X * Y);
  writeln() << "Az "_t << w(X, 5, 1) << " és"_t << w(Y, 5, 1) << " mértani közepe: "_t
            << w(Z, 6, 2);
  readln();
}
