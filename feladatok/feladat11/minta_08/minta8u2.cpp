/*
 * Supplies an arithmetic SZAMOL that runs when called on a BADAT directly; the inherited VEGREHAJT
 * still runs the geometric one.
 */
#include "minta8u2.h"

namespace minta8u2 {
using namespace rt;

const MethodTable BADAT::table = method_table<BADAT>(&minta8u1::ADAT::table);

void BADAT::SZAMOL() {
  *PZ = (*PX + *PY) / 2;
  writeln() << "Számtani közép: "_t << w(*PZ, 5, 2);
}

void BADAT::CSOKKENT() {
  *PX = *PX / 2;
  *PY = *PY / 2;
}

}  // namespace minta8u2
