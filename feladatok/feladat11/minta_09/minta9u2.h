// The descendant: its SZAMOL (the arithmetic mean) overrides the ancestor's in its own table.
#pragma once
#include "minta9u1.h"

namespace minta9u2 {

struct BADAT : minta9u1::ADAT {
  void SZAMOL();
  void CSOKKENT();

  static const rt::MethodTable table;
};

using PBADAT = BADAT*;

}  // namespace minta9u2
