#include "minta9u2.h"

namespace minta9u2 {
using namespace rt;

namespace {
// Only instances made with BADAT's table reach this slot.
void szamol(minta9u1::ADAT* self) { static_cast<BADAT*>(self)->SZAMOL(); }
void* const virtual_methods[] = {method_slot(&szamol), nullptr};
}  // namespace

const MethodTable BADAT::table = method_table<BADAT>(&minta9u1::ADAT::table, virtual_methods);

void BADAT::SZAMOL() {
  *PZ = (*PX + *PY) / 2;
  writeln() << "Számtani közép: "_t << w(*PZ, 5, 2);
}

void BADAT::CSOKKENT() {
  *PX = *PX / 2;
  *PY = *PY / 2;
}

}  // namespace minta9u2
