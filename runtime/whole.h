// Whole numbers as the programs keep them: 16- and 32-bit whole numbers and subranges whose every
// store is checked, the checked arithmetic of their expressions, counting loops, and the
// whole-number standard functions.
#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

#include "cp852.h"
#include "errors.h"

namespace rt {

// Whole numbers in expressions. The value of a 16- or 32-bit variable (and a literal) enters an
// expression as a `Whole32`, so the expression is computed in 32 bits; a rounded real is a
// `Whole64`, and an expression built on one is computed in 64 bits. Their +, -, * and negation
// stop with 215 when the result leaves that width, right at the operation: the operators are
// always inlined, so the stop's report names the place in the program. Division and remainder
// stop with 200 for a zero divisor and with 215 for the one quotient that leaves the range (the
// smallest value divided by -1). None of them takes a real: a real becomes whole only by round
// or trunc. A boolean, an enumerator, a character or an unsigned value is no whole number either:
// mixed with a checked one it does not compile (a character's code is `ord`).
// `UncheckedInt64`, a plain 64-bit integer whose arithmetic nothing checks, is the type of bounds
// and of parameters that take either width.
using UncheckedInt64 = std::int64_t;

template <int Bits>
class WholeValue;
using Whole32 = WholeValue<32>;
using Whole64 = WholeValue<64>;
template <UncheckedInt64 Lo, UncheckedInt64 Hi, int Err>
class Ranged;

// The width in which a whole operand computes: 32 or 64 bits, the narrowest whose signed range
// holds all its values; 0 for anything that is not a whole number (a real, a boolean, an
// enumeration, a character, an unsigned integer: a program computes with a character's code,
// `ord`).
template <class T>
constexpr int whole_width() {
  if constexpr (!std::is_integral_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, char> ||
                std::is_same_v<T, wchar_t> || std::is_unsigned_v<T>)
    return 0;
  else
    return std::numeric_limits<T>::digits <= 31   ? 32
           : std::numeric_limits<T>::digits <= 63 ? 64
                                                  : 0;
}
template <class T>
inline constexpr int width_of = whole_width<T>();
template <int Bits>
inline constexpr int width_of<WholeValue<Bits>> = Bits;
template <UncheckedInt64 Lo, UncheckedInt64 Hi, int Err>
inline constexpr int width_of<Ranged<Lo, Hi, Err>> = 32;

template <class T>
concept WholeOperand = (width_of<std::remove_cvref_t<T>> != 0);
// One of the runtime's whole-number types, as opposed to a plain C++ integer.
template <class T>
concept CheckedWhole = WholeOperand<T> && !std::is_integral_v<std::remove_cvref_t<T>>;
// What C++ would silently turn into an int or a long: a boolean, an enumerator, an integer that
// is no whole operand.
template <class T>
concept UncheckedOperand = std::is_enum_v<std::remove_cvref_t<T>> ||
    (std::is_integral_v<std::remove_cvref_t<T>> && !WholeOperand<T>);

template <int Bits>
class WholeValue {
 public:
  using Rep = std::conditional_t<Bits == 32, std::int32_t, std::int64_t>;
  constexpr WholeValue() = default;
  // Any whole number that the width holds without a check: 32 bits into 64, never the reverse.
  template <WholeOperand T>
  constexpr WholeValue(const T& x) requires(width_of<T> <= Bits) : v_(static_cast<Rep>(x)) {}
  constexpr operator Rep() const { return v_; }

 private:
  Rep v_ = 0;
};

// A character's code, to compute with (a digit's value is its code minus 48).
constexpr Whole32 ord(Char c) { return static_cast<std::int32_t>(c); }

// The value a whole operand enters an expression with.
template <WholeOperand T>
constexpr WholeValue<width_of<T>> value_of(const T& x) {
  return x;
}

// An operation on a and b is computed in 64 bits when either is 64-bit, else in 32.
template <class A, class B>
using ResultOf = WholeValue<(width_of<A> > width_of<B> ? width_of<A> : width_of<B>)>;
// An operation the runtime computes: on two whole numbers, not both plain C++ integers.
template <class A, class B>
concept WholeOperands =
    WholeOperand<A> && WholeOperand<B> && !(std::is_integral_v<A> && std::is_integral_v<B>);

enum class Op { add, subtract, multiply, divide, remainder };

template <Op op, class R>
[[gnu::always_inline]] inline R compute(typename R::Rep x, typename R::Rep y) {
  typename R::Rep r;
  bool overflow = false;
  if constexpr (op == Op::add)
    overflow = __builtin_add_overflow(x, y, &r);
  else if constexpr (op == Op::subtract)
    overflow = __builtin_sub_overflow(x, y, &r);
  else if constexpr (op == Op::multiply)
    overflow = __builtin_mul_overflow(x, y, &r);
  else {
    if (y == 0) run_error(err_division_by_zero);
    overflow = y == -1 && x == std::numeric_limits<typename R::Rep>::min();
    if (!overflow) r = op == Op::divide ? x / y : x % y;
  }
  if (overflow) run_error(err_integer_overflow);
  return r;
}

template <class A, class B>
[[gnu::always_inline]] inline auto operator+(const A& a, const B& b) requires WholeOperands<A, B> {
  return compute<Op::add, ResultOf<A, B>>(ResultOf<A, B>(a), ResultOf<A, B>(b));
}
template <class A, class B>
[[gnu::always_inline]] inline auto operator-(const A& a, const B& b) requires WholeOperands<A, B> {
  return compute<Op::subtract, ResultOf<A, B>>(ResultOf<A, B>(a), ResultOf<A, B>(b));
}
template <class A, class B>
[[gnu::always_inline]] inline auto operator*(const A& a, const B& b) requires WholeOperands<A, B> {
  return compute<Op::multiply, ResultOf<A, B>>(ResultOf<A, B>(a), ResultOf<A, B>(b));
}
// Truncating toward zero; the remainder takes the dividend's sign.
template <class A, class B>
[[gnu::always_inline]] inline auto operator/(const A& a, const B& b) requires WholeOperands<A, B> {
  return compute<Op::divide, ResultOf<A, B>>(ResultOf<A, B>(a), ResultOf<A, B>(b));
}
template <class A, class B>
[[gnu::always_inline]] inline auto operator%(const A& a, const B& b) requires WholeOperands<A, B> {
  return compute<Op::remainder, ResultOf<A, B>>(ResultOf<A, B>(a), ResultOf<A, B>(b));
}
// A checked whole number mixed with an unchecked operand: these win over the built-in operators
// (which would compute it unchecked, through the conversion to int), and do not compile.
template <class A, class B>
concept MixedWithUnchecked = (CheckedWhole<A> && UncheckedOperand<B>) ||
                             (UncheckedOperand<A> && CheckedWhole<B>);
template <class A, class B>
requires MixedWithUnchecked<A, B>
void operator+(const A&, const B&) = delete;
template <class A, class B>
requires MixedWithUnchecked<A, B>
void operator-(const A&, const B&) = delete;
template <class A, class B>
requires MixedWithUnchecked<A, B>
void operator*(const A&, const B&) = delete;
template <class A, class B>
requires MixedWithUnchecked<A, B>
void operator/(const A&, const B&) = delete;
template <class A, class B>
requires MixedWithUnchecked<A, B>
void operator%(const A&, const B&) = delete;

// No program shifts a whole number, and C++ would shift a checked one as its plain integer,
// undefined past the width or for a negative value: a shift of or by a checked whole number does
// not compile. Output's << has a Writer on its left, no integer, and stays.
template <class T>
concept Integer = WholeOperand<T> || UncheckedOperand<T>;
template <class A, class B>
concept ShiftOfChecked = (CheckedWhole<A> && Integer<B>) || (Integer<A> && CheckedWhole<B>);
template <class A, class B>
requires ShiftOfChecked<A, B>
void operator<<(const A&, const B&) = delete;
template <class A, class B>
requires ShiftOfChecked<A, B>
void operator>>(const A&, const B&) = delete;

template <CheckedWhole A>
[[gnu::always_inline]] inline auto operator-(const A& a) {
  return compute<Op::subtract, decltype(value_of(a))>(0, value_of(a));
}
template <CheckedWhole A>
constexpr auto operator+(const A& a) {
  return value_of(a);
}

template <UncheckedInt64 Lo, UncheckedInt64 Hi>
using smallest_rep_t = std::conditional_t<
    Lo >= 0 && Hi <= 255, std::uint8_t,
    std::conditional_t<Lo >= -128 && Hi <= 127, std::int8_t,
                       std::conditional_t<Lo >= 0 && Hi <= 65535, std::uint16_t,
                                          std::conditional_t<Lo >= -32768 && Hi <= 32767,
                                                             std::int16_t, std::int32_t>>>>;

// A whole number limited to Lo..Hi, stored in the smallest width that holds it. A store outside
// the range stops the program with Err, the range check (201), in every width: a 64-bit value (a
// rounded real) stored into the 32-bit type too. 32-bit arithmetic that leaves its width has
// stopped with 215 before any store. Only a whole number can be stored.
template <UncheckedInt64 Lo, UncheckedInt64 Hi, int Err = err_range>
class Ranged {
  static_assert(Lo >= INT32_MIN && Hi <= INT32_MAX && Lo <= Hi);

 public:
  using Rep = smallest_rep_t<Lo, Hi>;
  static constexpr UncheckedInt64 min = Lo, max = Hi;

  constexpr Ranged() = default;
  template <WholeOperand T>
  Ranged(const T& x) : v_(check(x)) {}
  template <WholeOperand T>
  Ranged& operator=(const T& x) {
    v_ = check(x);
    return *this;
  }
  constexpr operator std::int32_t() const { return v_; }

  // Computed as `v = v + x` would be: in 32 bits (64 with a 64-bit x), then stored.
  template <WholeOperand T>
  Ranged& operator+=(const T& x) {
    return *this = Whole32{v_} + x;
  }
  template <WholeOperand T>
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
  template <class T>
  static Rep check(const T& x) {
    auto v = static_cast<UncheckedInt64>(x);
    if (v < Lo || v > Hi) run_error(Err);
    return static_cast<Rep>(v);
  }
  Rep v_{};
};

using Int16 = Ranged<-32768, 32767>;
using Int32 = Ranged<INT32_MIN, INT32_MAX>;
using Byte = Ranged<0, 255>;
template <UncheckedInt64 Lo, UncheckedInt64 Hi>
using Sub = Ranged<Lo, Hi>;

// What a counting loop runs over: whole numbers, or the ordinals of an enumeration.
template <class T>
concept Ordinal = WholeOperand<T> || std::is_enum_v<T>;

// A counting loop: the start and end values are taken once, before the first pass; no pass is
// made when the end lies beyond the start; the variable takes each value in turn (so a 16-bit
// variable may run up to 32767 without leaving its range).
// The variable may also be of an enumeration: it then runs over the enumerators' ordinals.
template <class Var>
void set_ordinal(Var& var, UncheckedInt64 i) {
  if constexpr (std::is_enum_v<Var>)
    var = static_cast<Var>(i);
  else
    var = i;
}
template <class Var, Ordinal First, Ordinal Last, class Body>
void for_to(Var& var, const First& first, const Last& last, Body body) {
  for (auto i = static_cast<UncheckedInt64>(first), end = static_cast<UncheckedInt64>(last);
       i <= end; ++i) {
    set_ordinal(var, i);
    body();
  }
}
template <class Var, Ordinal First, Ordinal Last, class Body>
void for_downto(Var& var, const First& first, const Last& last, Body body) {
  for (auto i = static_cast<UncheckedInt64>(first), end = static_cast<UncheckedInt64>(last);
       i >= end; --i) {
    set_ordinal(var, i);
    body();
  }
}

// Whole-number division and remainder, as the operators / and %: in the width of their operands.
template <WholeOperand A, WholeOperand B>
[[gnu::always_inline]] inline auto div(const A& a, const B& b) {
  return value_of(a) / value_of(b);
}
template <WholeOperand A, WholeOperand B>
[[gnu::always_inline]] inline auto mod(const A& a, const B& b) {
  return value_of(a) % value_of(b);
}
// The square of a whole number, taken in 32 bits with wrap-around and no check.
Whole32 sqr32(UncheckedInt64 x);
// The square of a whole number, exact in 64 bits (the square of any 32-bit value fits); beyond
// that it stops with 215.
Whole64 sqr64(UncheckedInt64 x);
// The low 16 bits taken as signed: a store without the range check.
std::int16_t low16(UncheckedInt64 x);
bool odd(UncheckedInt64 x);
// The absolute value, in the width its operand computes in (215 for that width's smallest value).
template <WholeOperand T>
[[gnu::always_inline]] inline auto abs(const T& x) {
  auto v = value_of(x);
  return v < 0 ? -v : v;
}

}  // namespace rt
