// The data and the routines of the geometric mean as one object type.
#pragma once
#include "rt.h"

namespace minta3u {
using rt::Real;

// Plain methods only: no method table, an instance is its three reals.
struct ADAT {
  void INIT(Real X1, Real Y1);
  void SZAMOL();
  void KIIR();

 protected:
  Real X, Y, Z;
};

}  // namespace minta3u
