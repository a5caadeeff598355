// The points, their count and the farthest pair, with the routines that read the points and
// search the pair. Built without range checks: 16-bit stores keep their low 16 bits (array
// indexes are still checked).
#pragma once
#include <cstdint>

#include "rt.h"

struct pont {
  rt::Real X, Y;
};

struct Pontok {
  rt::Array<pont, 1, 20> PT;
  std::int16_t DB;
  rt::Real TAV;  // the largest distance
  pont P1, P2;   // the farthest pair, the one typed first in P1
};

void OLVAS(Pontok& ADAT);
void TAVOLSAG(Pontok& ADAT);
