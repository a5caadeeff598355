#include "minta8u1.h"

namespace minta8u1 {
using namespace rt;

const MethodTable ADAT::table = method_table<ADAT>();

// SZAMOL is a plain method: this is always the ancestor's, even on a descendant instance.
void ADAT::VEGREHAJT() { SZAMOL(); }

}  // namespace minta8u1
