/*
 * Derives both results from R, so R must be set first; radius 3 gives area 28.27.
 */
#include "korszamol.h"

using namespace rt;

Real KORSZAMOL::TERULET() {
  TER = R * R * pi;
  return TER;
}

Real KORSZAMOL::KERULET() {
  KER = 2 * R * pi;
  return KER;
}
