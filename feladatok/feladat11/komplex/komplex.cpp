/*
 * Fills both protected parts in one call, overwriting any earlier value.
 */
#include "komplex.h"

using namespace rt;

void KOMPLEX::INIT(Real RE0, Real IM0) {
  RE = RE0;
  IM = IM0;
}
