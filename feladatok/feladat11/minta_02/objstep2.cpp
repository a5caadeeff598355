// Geometric mean of 1 and 2, kept in the fields of one record.
#include "rt.h"

using namespace rt;

struct ADAT {
  Real X, Y, Z;
};

ADAT W;

void main_body() {
  writeln() << "2. feladat: record használata  "_t;
  W.X = 1;
  W.Y = 2;
  W.Z = sqrt(W.X * W.Y);
  writeln() << "Az "_t << w(W.X, 5, 1) << " és"_t << w(W.Y, 5, 1) << " mértani közepe: "_t
            << w(W.Z, 6, 2);
  readln();
}
