/*
 * Sets two operands, computes their geometric mean and prints all three; KIIR shows 0 as the mean
 * until SZAMOL has run.
 */
#include "minta3u.h"

namespace minta3u {
using namespace rt;

void ADAT::INIT(Real X1, Real Y1) {
  X = X1;
  Y = Y1;
  Z = 0;
}

void ADAT::SZAMOL() { Z = sqrt(X * Y); }

void ADAT::KIIR() {
  writeln() << "Az "_t << w(X, 5, 1) << " és"_t << w(Y, 5, 1) << " mértani közepe: "_t
            << w(Z, 6, 2);
}

}  // namespace minta3u
