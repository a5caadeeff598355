// The descendant: its own SZAMOL (the arithmetic mean) hides the ancestor's.
#pragma once
#include "minta7u1.h"

namespace minta7u2 {

struct BADAT : minta7u1::ADAT {
  void SZAMOL();
  void CSOKKENT();

  static const rt::MethodTable table;
};

using PBADAT = BADAT*;

}  // namespace minta7u2
