// The descendant: its own SZAMOL (the arithmetic mean) hides the ancestor's.
#pragma once
#include "minta8u1.h"

namespace minta8u2 {

struct BADAT : minta8u1::ADAT {
  void SZAMOL();
  void CSOKKENT();

  static const rt::MethodTable table;
};

using PBADAT = BADAT*;

}  // namespace minta8u2
