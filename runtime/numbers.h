// Whole numbers and reals as the programs keep them: 16- and 32-bit whole numbers and subranges
// whose every store is checked, and 64-bit reals whose expressions run in 80-bit precision.
#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

#include "errors.h"

namespace rt {

// A whole-number expression: computed wide, checked when it is stored.
using Whole = std::int64_t;

template <Whole Lo, Whole Hi>
using smallest_rep_t = std::conditional_t<
    Lo >= 0 && Hi <= 255, std::uint8_t,
    std::conditional_t<
        Lo >= -128 && Hi <= 127, std::int8_t,
        std::conditional_t<Lo >= 0 && Hi <= 65535, std::uint16_t,
                           std::conditional_t<Lo >= -32768 && Hi <= 32767, std::int16_t,
                                              std::conditional_t<Lo >= 0 && Hi <= 4294967295,
                                                                 std::uint32_t, std::int32_t>>>>>;

// A whole number limited to Lo..Hi, stored in the smallest width that holds it. A store outside
// the range stops the program with Err (201, or 215 for the 32-bit type, whose values only leave
// the range through arithmetic overflow).
template <Whole Lo, Whole Hi, int Err = err_range>
class Ranged {
 public:
  using Rep = smallest_rep_t<Lo, Hi>;
  static constexpr Whole min = Lo, max = Hi;

  constexpr Ranged() = default;
  Ranged(Whole x) : v_(check(x)) {}
  Ranged& operator=(Whole x) {
    v_ = check(x);
    return *this;
  }
  constexpr operator Whole() const { return v_; }

  Ranged& operator+=(Whole x) { return *this = Whole{v_} + x; }
  Ranged& operator-=(Whole x) { return *this = Whole{v_} - x; }
  Ranged& operator++() { return *this += 1; }
  Ranged& operator--() { return *this -= 1; }
  Whole operator++(int) {
    Whole old = v_;
    ++*this;
    return old;
  }
  Whole operator--(int) {
    Whole old = v_;
    --*this;
    return old;
  }

 private:
  static Rep check(Whole x) {
    if (x < Lo || x > Hi) run_error(Err);
    return static_cast<Rep>(x);
  }
  Rep v_{};
};

using Int16 = Ranged<-32768, 32767>;
using Int32 = Ranged<INT32_MIN, INT32_MAX, err_integer_overflow>;
using Byte = Ranged<0, 255>;
template <Whole Lo, Whole Hi>
using Sub = Ranged<Lo, Hi>;

// A counting loop: the start and end values are taken once, before the first pass; no pass is
// made when the end lies beyond the start; the variable takes each value in turn (so a 16-bit
// variable may run up to 32767 without leaving its range).
template <class Var, class Body>
void for_to(Var& var, Whole first, Whole last, Body body) {
  for (Whole i = first; i <= last; ++i) {
    var = i;
    body();
  }
}
template <class Var, class Body>
void for_downto(Var& var, Whole first, Whole last, Body body) {
  for (Whole i = first; i >= last; --i) {
    var = i;
    body();
  }
}

// Whole-number division and remainder, truncating toward zero; a zero divisor stops with 200.
Whole div(Whole a, Whole b);
Whole mod(Whole a, Whole b);
// The square of a whole number, taken in 32 bits with wrap-around and no check.
std::int32_t sqr32(Whole x);
// The square of a whole number, exact in 64 bits (the square of any 32-bit value fits); beyond
// that it stops with 215.
Whole sqr64(Whole x);
// The low 16 bits taken as signed: a store without the range check.
std::int16_t low16(Whole x);
bool odd(Whole x);

// ---- Reals ----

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
Whole abs(Whole x);
Ext ln(long double x);
Ext exp(long double x);
// Rounding half to even, and cutting toward zero, to a 64-bit whole number (207 beyond it).
Whole round(long double x);
Whole trunc(long double x);
long double frac(long double x);
// Pi at 80-bit precision.
inline constexpr long double pi = 3.141592653589793238462643383279502884L;

// The random generator (MT19937).
void randomize();       // seeds from the millisecond tick count
Whole random(Whole n);  // 0 <= r < n
Ext random();           // 0 <= r < 1
void set_random_seed(std::uint32_t seed);

}  // namespace rt
