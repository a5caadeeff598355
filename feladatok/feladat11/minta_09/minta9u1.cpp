#include "minta9u1.h"

namespace minta9u1 {
using namespace rt;

namespace {
void szamol(ADAT* self) { self->SZAMOL(); }
void* const virtual_methods[] = {method_slot(&szamol), nullptr};
}  // namespace

const MethodTable ADAT::table = method_table<ADAT>(nullptr, virtual_methods);

// The table that the instance was made with decides which SZAMOL runs.
void ADAT::VEGREHAJT() { virtual_method<SZAMOL_METHOD>(this, SZAMOL_SLOT)(this); }

}  // namespace minta9u1
