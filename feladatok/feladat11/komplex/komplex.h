// A complex number as an object: its two parts and the INIT that sets them.
#pragma once
#include "rt.h"

struct KOMPLEXMUV;

struct KOMPLEX {
  void INIT(rt::Real RE0, rt::Real IM0);

 protected:
  rt::Real RE, IM;
  // Each program's operation type works on the parts directly.
  friend struct ::KOMPLEXMUV;
};
