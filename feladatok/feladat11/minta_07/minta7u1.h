// The ancestor: step 5's object type whose SZAMOL also prints the mean it computes.
#pragma once
#include "../minta_05/minta5u.h"

namespace minta7u1 {
using minta5u::PREAL;

// INIT, DONE and KIIR are step 5's; SZAMOL is this type's own, bound at build time.
struct ADAT : minta5u::ADAT {
  void SZAMOL();

  static const rt::MethodTable table;
};

using PADAT = ADAT*;

}  // namespace minta7u1
