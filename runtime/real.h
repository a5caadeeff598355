// Reals as the programs keep them: 64-bit variables whose expressions run in 80-bit precision,
// the real standard functions, pi, and the random generator.
#pragma once
#include <cstdint>

#include "whole.h"

namespace rt {

// A value of an 80-bit expression that is written as an 80-bit value (the absolute value of a
// real, an exponential, a random real, a constant real expression).
struct Ext {
  long double v;
  constexpr Ext(long double x) : v(x) {}
  constexpr operator long double() const { return v; }
};

// Rounds an 80-bit value to 64 bits; overflow stops with 205 right here, not at some later
// floating-point instruction.
double store_real(long double x);

// A 64-bit real variable. Its value enters every expression as an 80-bit long double, so all
// arithmetic on it is extended; it is rounded to 64 bits only when stored.
class Real {
 public:
  constexpr Real() = default;
  Real(long double x) : v_(store_real(x)) {}
  Real& operator=(long double x) {
    v_ = store_real(x);
    return *this;
  }
  constexpr operator long double() const { return v_; }
  Real& operator+=(long double x) { return *this = v_ + x; }
  Real& operator-=(long double x) { return *this = v_ - x; }
  Real& operator*=(long double x) { return *this = v_ * x; }
  Real& operator/=(long double x) { return *this = v_ / x; }

 private:
  double v_ = 0;
};
static_assert(sizeof(Real) == 8);

// The standard functions, all in 80-bit precision. Faults become run-time error stops:
// the root or logarithm of a negative number 207, the logarithm of zero 200, overflow 205.
long double sqrt(long double x);
long double sqr(long double x);
Ext abs(long double x);
Ext ln(long double x);
Ext exp(long double x);
// Rounding half to even, and cutting toward zero, to a 64-bit whole number (207 beyond it).
Whole64 round(long double x);
Whole64 trunc(long double x);
long double frac(long double x);
// Pi at 80-bit precision.
inline constexpr long double pi = 3.141592653589793238462643383279502884L;

// The random generator (MT19937).
void randomize();           // seeds from the millisecond tick count
Whole32 random(Whole32 n);  // 0 <= r < n
Ext random();               // 0 <= r < 1
void set_random_seed(std::uint32_t seed);

}  // namespace rt
