// The geometric mean as an object whose three numbers live on the heap, made by a constructor
// and released by a destructor.
#pragma once
#include "rt.h"

namespace minta5u {
using rt::Real;

using PREAL = Real*;

struct ADAT {
  // The constructor's body: construct() has already taken, zeroed and linked the instance.
  void INIT(Real X1, Real Y1);
  // The destructor's body: destroy() gives the instance itself back afterwards.
  void DONE();
  void SZAMOL();
  void KIIR();

  // The constructor and the destructor give the type a table: no ancestor, no virtual method.
  static const rt::MethodTable table;

 protected:
  PREAL PX, PY, PZ;

 public:
  rt::ObjectLink link;
};

using PADAT = ADAT*;

}  // namespace minta5u
