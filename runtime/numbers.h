// Whole numbers and reals as the programs keep them: 16- and 32-bit whole numbers and subranges
// whose every store is checked, and 64-bit reals whose expressions run in 80-bit precision.
#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

#include "errors.h"

namespace rt {

// Whole numbers in expressions. The value of a 16- or 32-bit variable enters an expression as a
// `Whole32`, so the expression is computed in 32 bits; a rounded real is a 64-bit `Whole`, and
// an expression built on one is computed in 64 bits (the usual C++ conversions do exactly this).
// Every signed operation carries the compiler's overflow check (-fsanitize=signed-integer-overflow,
// set for the whole build), and errors.cpp turns a failed check into the stop with 215, at the
// operation itself. `Whole` is also the type of parameters that take either kind.
using Whole32 = std::int32_t;
using Whole = std::int64_t;

template <Whole Lo, Whole Hi>
using smallest_rep_t = std::conditional_t<
    Lo >= 0 && Hi <= 255, std::uint8_t,
    std::conditional_t<Lo >= -128 && Hi <= 127, std::int8_t,
                       std::conditional_t<Lo >= 0 && Hi <= 65535, std::uint16_t,
                                          std::conditional_t<Lo >= -32768 && Hi <= 32767,
                                                             std::int16_t, std::int32_t>>>>;

// A whole number limited to Lo..Hi, stored in the smallest width that holds it. A store outside
// the range stops the program with Err (201, or 215 for the 32-bit type, whose values only leave
// the range through arithmetic overflow).
template <Whole Lo, Whole Hi, int Err = err_range>
class Ranged {
  static_assert(Lo >= INT32_MIN && Hi <= INT32_MAX && Lo <= Hi);

 public:
  using Rep = smallest_rep_t<Lo, Hi>;
  static constexpr Whole min = Lo, max = Hi;

  constexpr Ranged() = default;
  Ranged(Whole x) : v_(check(x)) {}
  Ranged& operator=(Whole x) {
    v_ = check(x);
    return *this;
  }
  constexpr operator Whole32() const { return v_; }

  // Computed as `v = v + x` would be: in 32 bits (64 with a 64-bit x), then stored.
  template <class T>
  Ranged& operator+=(const T& x) {
    return *this = Whole32{v_} + x;
  }
  template <class T>
  Ranged& operator-=(const T& x) {
    return *this = Whole32{v_} - x;
  }
  Ranged& operator++() { return *this += 1; }
  Ranged& operator--() { return *this -= 1; }
  Whole32 operator++(int) {
    Whole32 old = v_;
    ++*this;
    return old;
  }
  Whole32 operator--(int) {
    Whole32 old = v_;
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
// The variable may also be of an enumeration: it then runs over the enumerators' ordinals.
template <class Var>
void set_ordinal(Var& var, Whole i) {
  if constexpr (std::is_enum_v<Var>)
    var = static_cast<Var>(i);
  else
    var = i;
}
template <class Var, class Body>
void for_to(Var& var, Whole first, Whole last, Body body) {
  for (Whole i = first; i <= last; ++i) {
    set_ordinal(var, i);
    body();
  }
}
template <class Var, class Body>
void for_downto(Var& var, Whole first, Whole last, Body body) {
  for (Whole i = first; i >= last; --i) {
    set_ordinal(var, i);
    body();
  }
}

// Whole-number division and remainder, truncating toward zero, in the width of their operands
// (32 bits, or 64 when either is 64-bit); a zero divisor stops with 200, and the one quotient
// that leaves the range (the smallest value divided by -1) with 215.
template <class A, class B>
auto div(const A& a, const B& b) {
  auto x = +a, y = +b;  // a variable's value, as it enters an expression
  if (y == 0) run_error(err_division_by_zero);
  return x / y;
}
template <class A, class B>
auto mod(const A& a, const B& b) {
  auto x = +a, y = +b;
  if (y == 0) run_error(err_division_by_zero);
  return x % y;
}
// The square of a whole number, taken in 32 bits with wrap-around and no check.
Whole32 sqr32(Whole x);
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
Whole32 abs(Whole32 x);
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
void randomize();           // seeds from the millisecond tick count
Whole32 random(Whole32 n);  // 0 <= r < n
Ext random();               // 0 <= r < 1
void set_random_seed(std::uint32_t seed);

}  // namespace rt
