/*
 * Squares, narrows and tests whole numbers passed as plain 64-bit integers; sqr64 alone checks, as
 * 3037000499 is the largest root whose square fits.
 */
#include "whole.h"

namespace rt {

Whole32 sqr32(UncheckedInt64 x) {
  auto u = static_cast<std::uint32_t>(x);
  return static_cast<std::int32_t>(u * u);
}

Whole64 sqr64(UncheckedInt64 x) {
  if (x < -3037000499 || x > 3037000499) run_error(err_integer_overflow);
  return x * x;
}

std::int16_t low16(UncheckedInt64 x) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(x));
}

bool odd(UncheckedInt64 x) { return (x & 1) != 0; }

}  // namespace rt
