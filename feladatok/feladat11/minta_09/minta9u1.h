// The ancestor with a virtual SZAMOL: VEGREHAJT reaches it through the instance's method table.
#pragma once
#include "../minta_07/minta7u1.h"

namespace minta9u1 {
using minta5u::PREAL;

// INIT, DONE and KIIR are step 5's; the body of SZAMOL is step 7's, here in the table's first
// slot.
struct ADAT : minta7u1::ADAT {
  void VEGREHAJT();

  static const rt::MethodTable table;
};

using PADAT = ADAT*;

// A virtual method as its table holds it: a routine that takes the instance.
using SZAMOL_METHOD = void (*)(ADAT* self);
inline constexpr int SZAMOL_SLOT = 0;

}  // namespace minta9u1
