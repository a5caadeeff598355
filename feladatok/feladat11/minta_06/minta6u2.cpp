/*
 * Halves the inherited operands in place; PZ keeps the old mean until SZAMOL runs again.
 */
#include "minta6u2.h"

namespace minta6u2 {
using namespace rt;

const MethodTable BADAT::table = method_table<BADAT>(&minta6u1::ADAT::table);

void BADAT::CSOKKENT() {
  *PX = *PX / 2;
  *PY = *PY / 2;
}

}  // namespace minta6u2
