// The ancestor of step 7 with VEGREHAJT, whose call of SZAMOL is bound when the program is built.
#pragma once
#include "../minta_07/minta7u1.h"

namespace minta8u1 {
using minta5u::PREAL;

// INIT, DONE and KIIR are step 5's, SZAMOL is step 7's.
struct ADAT : minta7u1::ADAT {
  void VEGREHAJT();

  static const rt::MethodTable table;
};

using PADAT = ADAT*;

}  // namespace minta8u1
