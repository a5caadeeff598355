/*
 * Puts the arithmetic mean in the inherited PZ, so KIIR would print that value.
 */
#include "minta7u2.h"

namespace minta7u2 {
using namespace rt;

const MethodTable BADAT::table = method_table<BADAT>(&minta7u1::ADAT::table);

// Operands 1 and 2 give 1.50, not 1.41.
void BADAT::SZAMOL() {
  *PZ = (*PX + *PY) / 2;
  writeln() << "Számtani közép: "_t << w(*PZ, 5, 2);
}

void BADAT::CSOKKENT() {
  *PX = *PX / 2;
  *PY = *PY / 2;
}

}  // namespace minta7u2
