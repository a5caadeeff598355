// A descendant that inherits everything and adds the halving of the operands.
#pragma once
#include "minta6u1.h"

namespace minta6u2 {

// No fields of its own: the same size as the ancestor, its own table.
struct BADAT : minta6u1::ADAT {
  void CSOKKENT();

  static const rt::MethodTable table;
};

using PBADAT = BADAT*;

}  // namespace minta6u2
