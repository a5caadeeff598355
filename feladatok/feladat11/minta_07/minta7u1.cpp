/*
 * Computes the geometric mean into PZ and prints it at once, without KIIR.
 */
#include "minta7u1.h"

namespace minta7u1 {
using namespace rt;

const MethodTable ADAT::table = method_table<ADAT>();

void ADAT::SZAMOL() {
  *PZ = sqrt(*PX * *PY);
  writeln() << "Mértani közép: "_t << w(*PZ, 5, 2);
}

}  // namespace minta7u1
