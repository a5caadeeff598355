// The circle's radius, area and circumference with the two methods that compute them, shared by
// the KOR of circleobj1 and of circleobj2.
#pragma once
#include "rt.h"

struct KORSZAMOL {
  rt::Real R, TER, KER;

  // Each stores its 64-bit result in its field and returns the stored value.
  rt::Real TERULET();
  rt::Real KERULET();
};
