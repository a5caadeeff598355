/*
 * Keeps the operands and their mean in three heap reals that exist only between INIT and DONE.
 */
#include "minta5u.h"

namespace minta5u {
using namespace rt;

const MethodTable ADAT::table = method_table<ADAT>();

void ADAT::INIT(Real X1, Real Y1) {
  PX = new_block<Real>();
  PY = new_block<Real>();
  PZ = new_block<Real>();
  *PX = X1;
  *PY = Y1;
  *PZ = 0;
}

// Releasing the instance frees just its pointers, so the reals must go back here first.
void ADAT::DONE() {
  dispose(PX);
  dispose(PY);
  dispose(PZ);
}

void ADAT::SZAMOL() { *PZ = sqrt(*PX * *PY); }

void ADAT::KIIR() {
  writeln() << "Az "_t << w(*PX, 5, 1) << " és"_t << w(*PY, 5, 1) << " mértani közepe: "_t
            << w(*PZ, 6, 2);
}

}  // namespace minta5u
