// The checks a program's stores and arithmetic make, and reals in 80-bit precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "program_run.h"
#include "rt.h"

// Linker-defined symbol at the start of the loaded image; subtracting its address turns a code
// address into an offset that does not depend on where the image was loaded.
extern "C" char __executable_start;

namespace {

using namespace rt;
using namespace program_run;

// ---- Checks ----

// A case reads its values at run time, so that no compiler can fold the expression it checks.
struct CheckCase {
  // Also becomes the test's name suffix, so two names must still differ once their punctuation is
  // replaced by underscores.
  const char* name;
  const char* typed;
  std::function<void()> body;
  int exit_code;
  std::string out;  // as report_form shows it
};
// A stop shows its number twice, as the exit code and inside the reported text, so both
// expectations are built from the one argument.
CheckCase stops(const char* name, const char* typed, int number, std::function<void()> body) {
  return {name, typed, std::move(body), number, "<error " + std::to_string(number) + ">"};
}
CheckCase gives(const char* name, const char* typed, const char* out, std::function<void()> body) {
  return {name, typed, std::move(body), 0, out};
}
// The ends of the 32-bit range as typed input: one step further in the wrong direction must
// overflow.
constexpr const char* largest = "2147483647\r\n";
constexpr const char* smallest = "-2147483648\r\n";

class Checks : public ::testing::TestWithParam<CheckCase> {};
// Both the exit code and the output are compared: a wrong result that ends normally and a stop
// with the wrong number each fail.
TEST_P(Checks, Outcome) {
  auto r = run(GetParam().body, GetParam().typed);
  EXPECT_EQ(r.exit_code, GetParam().exit_code) << GetParam().name;
  EXPECT_EQ(report_form(r.out), GetParam().out) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(stops("16-bit sum", "32767\r\n", 201,
                            [] {
                              readln(i16);
                              // The sum 32768 fits the 32 bits it is computed in, so the addition
                              // passes and the store into 16 bits stops with 201, not 215.
                              i16 = i16 + 1;
                            }),
                      stops("16-bit decrement", "-32768\r\n", 201,
                            [] {
                              readln(i16);
                              // Goes through -= 1: -32769 is computed in 32 bits without overflow,
                              // then refused by the store.
                              --i16;
                            }),
                      stops("16-bit store of 40000", "40000\r\n", 201,
                            [] {
                              readln(i32);
                              i16 = i32;
                            }),
                      stops("subrange", "10\r\n", 201,
                            [] {
                              readln(i16);
                              digit = i16;
                            }),
                      // Whole-number operations are computed in 32 bits, each checked where it
                      // happens: no later operation and no comparison takes an overflow back.
                      stops("32-bit sum", largest, 215,
                            [] {
                              readln(i32);
                              // Here the addition itself leaves 32 bits, so it stops with 215
                              // before the store's range check is reached.
                              i32 = i32 + 1;
                            }),
                      stops("32-bit sum taken back by a difference", largest, 215,
                            [] {
                              readln(i32);
                              // Evaluated from left to right: the addition stops before the
                              // subtraction could bring the value back into range.
                              i32 = i32 + 1 - 1;
                            }),
                      stops("32-bit sum compared", largest, 215,
                            [] {
                              readln(i32);
                              // The stop comes before the comparison; with unchecked arithmetic a
                              // compiler could assume the answer is true.
                              writeln() << ((i32 + 1) > i32);
                            }),
                      stops("32-bit product inside an expression", largest, 215,
                            [] {
                              readln(i32);
                              // The product 4294967294 is the failing step, although the final
                              // quotient 1073741823 would fit.
                              i32 = i32 * 2 / 4;
                            }),
                      stops("three 32-bit factors", "100000\r\n", 215,
                            [] {
                              readln(i32);
                              // The first product, 10000000000, already leaves 32 bits.
                              i32 = i32 * i32 * i32 / 1000000000;
                            }),
                      stops("increment of the largest value", largest, 215,
                            [] {
                              readln(i32);
                              // The compound form must report the same 215 as i32 = i32 + 1,
                              // because it adds as Whole32 before it stores.
                              i32 += 1;
                            }),
                      stops("16-bit operands leaving 32 bits", "32767\r\n2147483647\r\n", 215,
                            [] {
                              readln(i16);
                              readln(i32);
                              // The sum 2147516414 exceeds 32 bits, so 215 comes first; the 16-bit
                              // store that would give 201 is never reached.
                              i16 += i32;
                            }),
                      stops("smallest value negated twice", smallest, 215,
                            [] {
                              readln(i32);
                              // The inner negation is computed as 0 - (-2147483648), which has no
                              // 32-bit result; the outer one never runs.
                              i32 = -(-i32);
                            }),
                      stops("absolute value of the smallest value", smallest, 215,
                            [] {
                              readln(i32);
                              // abs negates a negative operand with the checked operator, so the
                              // smallest value stops there and the subtraction is not reached.
                              i32 = abs(i32) - 1;
                            }),
                      stops("smallest value divided by -1", smallest, 215,
                            [] {
                              readln(i32);
                              i32 = rt::div(i32, -1) - 1;
                            }),
                      stops("remainder of the smallest value by -1", smallest, 215,
                            [] {
                              readln(i32);
                              // The mathematical remainder is 0, but C++ leaves this operation
                              // undefined; compute tests for the operand pair first and reports an
                              // overflow.
                              i32 = mod(i32, -1);
                            }),
                      stops("operator division of the smallest by -1", smallest, 215,
                            [] {
                              readln(i32);
                              // The literal is a plain int, but one checked operand is enough to
                              // select the runtime's operator.
                              i32 = i32 / -1;
                            }),
                      stops("sum of two rounded values", "9.2e18\r\n", 215,
                            [] {
                              readln(real);
                              // 9.2e18 fits in 64 bits, whose largest value is about 9.22e18; the
                              // sum 1.84e19 does not.
                              writeln() << round(real) + round(real);
                            }),
                      stops("64-bit product of a rounded value", "4e18\r\n", 215,
                            [] {
                              readln(real);
                              // The product 1.6e19 is a whole-number one and stops before it could
                              // become a real, where it would fit easily.
                              real = round(real) * 4;
                            }),
                      stops("difference of truncated values", "-9.2e18\r\n9.2e18\r\n", 215,
                            [] {
                              Real other;
                              readln(real);
                              readln(other);
                              // Both truncated values fit, but their difference, -1.84e19, lies
                              // below the smallest 64-bit value.
                              writeln() << trunc(real) - trunc(other);
                            }),
                      // A 64-bit value leaves no operation's range: its store into a 32-bit
                      // variable is a range check, as into a 16-bit one.
                      stops("rounded value too large for 32 bits", "3e9\r\n", 201,
                            [] {
                              readln(real);
                              i32 = round(real);
                            }),
                      stops("truncated value too small for 32 bits", "-3e9\r\n", 201,
                            [] {
                              readln(real);
                              i32 = trunc(real);
                            }),
                      stops("64-bit sum stored in 32 bits", "2147483647\r\n1\r\n", 201,
                            [] {
                              readln(i32);
                              readln(real);
                              // The rounded operand widens the addition to 64 bits, where
                              // 2147483648 is in range; the store then stops with 201 instead of
                              // 215.
                              i32 = i32 + round(real);
                            }),
                      stops("32-bit variable less a rounded value", "-2147483648\r\n1\r\n", 201,
                            [] {
                              readln(i32);
                              readln(real);
                              // Computed in 64 bits as -2147483649, so this too fails at the store
                              // and not at the subtraction.
                              i32 -= round(real);
                            }),
                      stops("rounded value as a 32-bit parameter", "3e9\r\n", 201,
                            [] {
                              readln(real);
                              // Passing the argument constructs an Int32, and that constructor
                              // makes the same range check as an assignment.
                              [](Int32 x) { writeln() << x; }(round(real));
                            }),
                      gives("32-bit difference taken back by a sum", largest, "2147483647\r\n",
                            [] {
                              readln(i32);
                              // The intermediate value 2147483646 stays in range, so the sum
                              // returns to the largest value without a stop.
                              writeln() << i32 - 1 + 1;
                            }),
                      gives("32-bit difference compared", smallest, "TRUE\r\n",
                            [] {
                              readln(i32);
                              writeln() << ((i32 + 1) > i32);
                            }),
                      gives("square wrapping in 32 bits", "65536\r\n", "0\r\n",
                            [] {
                              readln(i32);
                              // 65536 squared is 2^32, whose low 32 bits are all zero.
                              writeln() << sqr32(i32);
                            }),
                      gives("rounded values summed in 64 bits", "3e9\r\n", "6000000000\r\n",
                            [] {
                              readln(real);
                              writeln() << round(real) + round(real);
                            }),
                      stops("division by zero", "", 200, [] { i16 = rt::div(5, i16 - i16); }),
                      stops("operator division by a zero read", "7\r\n", 200,
                            [] {
                              readln(i32);
                              readln(i16);  // nothing typed: 0
                              i32 = i32 / i16;
                            }),
                      stops("remainder by zero", "", 200, [] { i16 = mod(5, 0); }),
                      stops("array index", "", 201,
                            [] {
                              Array<Int16, 1, 10> a;
                              a[11] = 1;
                            }),
                      stops("text index", "", 201,
                            [] {
                              Str<5> s;
                              s[6] = 'x';
                            }),
                      stops("text length beyond a byte", "", 201,
                            [] {
                              Str<5> s;
                              // 256 is the first length that a byte cannot hold.
                              s.set_length(256);
                            }),
                      stops("real store overflow", "", 205,
                            [] {
                              real = 1e200L;
                              // The product 1e400 exists in 80-bit precision but is too large for
                              // a 64-bit real, so the store is what stops.
                              real = real * real;
                            }),
                      stops("real division by zero", "", 200, [] { real = 1 / (real - real); }),
                      stops("zero by zero", "", 207, [] { real = real / real; }),
                      stops("root of a negative", "", 207,
                            [] {
                              real = -1;
                              real = sqrt(real);
                            }),
                      stops("logarithm of zero", "", 200, [] { real = ln(real); }),
                      stops("logarithm of a negative", "", 207,
                            [] {
                              real = -1;
                              real = ln(real);
                            }),
                      stops("exponential overflow", "", 205, [] { real = rt::exp(20000.0L); }),
                      stops("rounding beyond 64 bits", "", 207,
                            [] {
                              real = 1e30L;
                              // round stops with 207 by itself, before the store into i32 could
                              // report 201.
                              i32 = round(real);
                            }),
                      stops("heap pointer given back twice", "", 204,
                            [] {
                              auto* p = new_block<Int16>();
                              dispose(p);
                              // The block was already given back by the call before, so this one
                              // must stop with 204.
                              dispose(p);
                            })),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores: "32-bit sum" becomes
      // "32_bit_sum".
      std::string n = info.param.name;
      for (auto& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// The stop names the failing operation's own place: the checked operators are inlined into the
// routine that computes, so the report's first address lies in that routine's code.
[[gnu::noinline]] void add_one(Int32& a) { a = a + 1; }
// Complements the table, which compares only the stop's number and the output, by checking the
// address in the report.
TEST(Checks, OverflowIsReportedAtTheOperation) {
  auto r = run(
      [] {
        readln(i32);
        add_one(i32);
      },
      largest);
  Report report = find_report(r.out);
  // Asserted, not merely expected, because the address means nothing unless the right stop was
  // reported.
  ASSERT_EQ(report.number, 215) << r.out;
  auto at = report.address;
  // The report's address is compared as an offset from the image's start, so the routine's address
  // is reduced in the same way.
  auto start = reinterpret_cast<std::uintptr_t>(&add_one) -
               reinterpret_cast<std::uintptr_t>(&__executable_start);
  EXPECT_GE(at, start);
  EXPECT_LT(at, start + 1024);  // well inside a routine this short, even when unoptimised
}

// A real becomes whole only by round or trunc: no whole-number variable, value or loop takes one.
template <class Var, class T>
concept Stores = requires(Var& v, const T& x) {
  // Asks only whether the assignment compiles; nothing is run and no value is checked.
  v = x;
};
template <class Var, class T>
concept AddsTo = requires(Var& v, const T& x) {
  // += is a template of its own in Ranged, so a correct = says nothing about it.
  v += x;
};
template <class Var, class T>
concept LoopsTo = requires(Var& v, const T& x) {
  // Tests the constraint on the loop's end value: a real is no Ordinal, so the call finds no
  // viable for_to.
  for_to(v, 1, x, [] {});
};
// A real has whole-number width 0, so it is no WholeOperand and neither Ranged's constructor nor
// its assignment accepts it.
static_assert(!Stores<Int16, long double> && !Stores<Int16, double> && !Stores<Int16, Real> &&
              !Stores<Int16, Ext> && !Stores<Int32, long double> && !Stores<Byte, Real> &&
              !Stores<Sub<0, 9>, long double>);
// Explicit construction is closed as well, not just the implicit conversion that an assignment
// would use.
static_assert(!std::is_constructible_v<Int16, long double> &&
              !std::is_constructible_v<Int32, Real>);
// The expression types refuse reals too; otherwise a real could slip into checked arithmetic
// through a conversion.
static_assert(!std::is_convertible_v<long double, Whole32> &&
              !std::is_convertible_v<Real, Whole64>);
static_assert(!AddsTo<Int16, long double> && !AddsTo<Int32, Real>);
static_assert(!LoopsTo<Int16, long double> && !LoopsTo<Int16, Real>);
// ... while whole numbers of either width are stored, checked.
static_assert(Stores<Int16, Whole64> && Stores<Int16, Int32> && Stores<Byte, int> &&
              AddsTo<Int16, Whole64> && LoopsTo<Int16, Int32> && LoopsTo<Int16, Whole64>);
// A 64-bit value is never taken into 32 bits unchecked.
static_assert(!std::is_convertible_v<Whole64, Whole32> && std::is_convertible_v<Whole32, Whole64>);

// A rounded real is a 64-bit value, and so is an expression built on it.
TEST(Checks, RoundedValuesComputeIn64Bits) {
  auto r = run([] {
    real = 3e9L;
    // The results, 3e9 * 3 = 9000000000 and 1500000000 * 4 = 6000000000, both exceed 32 bits, so a
    // narrower computation would stop.
    writeln() << round(real) * 3 << ' ' << rt::div(round(real), 2) * 4;
    i32 = 50000;
    // The square 2500000000 needs 64 bits; i32 is widened for the division, which gives 50000
    // again.
    writeln() << sqr64(i32) / i32;
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "9000000000 6000000000\r\n50000\r\n");
}

// 46341 is the first root whose square, 2147488281, exceeds 32 signed bits; less 2^32 that is
// -2147479015.
TEST(Checks, SquareWrapsWithoutCheck) { EXPECT_EQ(sqr32(46341), -2147479015); }

// The square fits neither signed 32 bits nor a signed 32-bit product, and a negative root gives
// the same square as a positive one.
TEST(Checks, ExactSquare) { EXPECT_EQ(sqr64(-65535), 4294836225); }

TEST(Checks, LoopVariableMayRunToTheTypesEnd) {
  Int16 i;
  UncheckedInt64 passes = 0;
  // The counter is a separate 64-bit value: it reaches 32768 to end the loop, but that value is
  // never stored in i.
  for_to(i, 32766, 32767, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(i, 32767);
  // The end lies before the start, so the body must not run and the count stays at 2.
  for_to(i, 3, 2, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
}

TEST(Checks, ExactSquareOfAWideDifference) {
  EXPECT_EQ(sqr64(-65535), 4294836225);
  // The largest root accepted: its square is just below the 64-bit limit 9223372036854775807.
  EXPECT_EQ(sqr64(3037000499), 9223372030926249001);
  // One more gives 9223372037000250000, above that limit, so the root is refused before any
  // multiplication. It is called through run, which hands the stop back as an exit code.
  EXPECT_EQ(run([] { sqr64(3037000500); }).exit_code, 215);
}

TEST(Checks, LoopOverAnEnumeration) {
  enum Colour : std::uint8_t { red, green, blue };
  Colour c = red;
  std::string seen;
  // The ordinals 0, 1 and 2 are added as digits, so the string records the order of the passes as
  // well as their number.
  for_to(c, red, blue, [&] { seen += static_cast<char>('0' + c); });
  // Counts down from 2 to 1; both bounds are included, which appends "21" to "012".
  for_downto(c, blue, green, [&] { seen += static_cast<char>('0' + c); });
  EXPECT_EQ(seen, "01221");
  // The variable keeps the value of the last pass and is not moved one beyond the end.
  EXPECT_EQ(c, green);
}

// ---- Reals ----

TEST(Reals, RoundingIsHalfToEven) {
  // The first four values are exact ties and go to the even neighbour, on either side of zero; the
  // last two are ordinary cases just under and over a half.
  for (auto [x, r] :
       {std::pair{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.49999L, 0}, {2.6L, 3}})
    EXPECT_EQ(rt::round(x), r) << static_cast<double>(x);
  // Truncation goes toward zero, not down to -3, and the fraction below likewise keeps the sign of
  // its argument.
  EXPECT_EQ(rt::trunc(-2.7L), -2);
  EXPECT_EQ(frac(-2.75L), -0.75L);
}

TEST(Reals, ExpressionsRunIn80BitsAndStoreIn64) {
  // 2^-60 lies between the two precisions: a 64-bit real resolves steps of 2^-52 next to 1, an
  // 80-bit one steps of 2^-63.
  Real a = 1, b = 0x1p-60L;
  // 1 + 2^-60 exists in 80 bits, not in 64: the difference survives only unstored.
  EXPECT_EQ((a + b) - a, b);
  // Storing rounds the sum to 64 bits, which leaves exactly 1, so nothing remains after a is
  // subtracted.
  Real stored = a + b;
  EXPECT_EQ(stored - a, 0);
}

TEST(Reals, StandardFunctions) {
  EXPECT_EQ(rt::sqrt(-0.0L), 0.0L);
  // The comparison above cannot tell -0 from +0, because they are equal; only the sign bit shows
  // that the root kept the sign.
  EXPECT_TRUE(std::signbit(static_cast<long double>(rt::sqrt(-0.0L))));
  // Computes 4.56 cubed through the logarithm; a tolerance is needed because both functions round.
  EXPECT_NEAR(static_cast<double>(rt::exp(3 * rt::ln(4.56L))), 94.818816, 1e-6);
  EXPECT_EQ(static_cast<long double>(rt::exp(0)), 1.0L);
  EXPECT_EQ(static_cast<long double>(rt::ln(1)), 0.0L);
}

TEST(Reals, RandomNumbersStayInRange) {
  // A fixed seed makes the sequence, and so any failure, repeatable.
  set_random_seed(12345);
  for (int i = 0; i < 1000; ++i) {
    UncheckedInt64 r = rt::random(90);
    // The bound itself is excluded: 90 possible results, 0 to 89.
    ASSERT_TRUE(r >= 0 && r < 90);
    long double x = rt::random();
    ASSERT_TRUE(x >= 0 && x < 1);
  }
}

// The first outputs of MT19937 seeded with 5489, as the generator is defined.
TEST(Reals, GeneratorIsMt19937) {
  set_random_seed(5489);
  // Multiplying by 2^32 turns the fraction in 0..1 back into the generator's whole 32-bit output,
  // which an 80-bit real holds exactly.
  EXPECT_EQ(rt::random() * 4294967296.0L, 3499211612.0L);
  EXPECT_EQ(rt::random() * 4294967296.0L, 581869302.0L);
  // The exact quotient is about 1945173366.09, and its fraction is dropped. The three calls must
  // stay in this order, as each takes the next output.
  EXPECT_EQ(rt::random(2147483647), 1945173366);  // the third, 3890346734, times n, over 2^32
}

}  // namespace

// ---- Widths ----

// A width or a count of decimals anywhere in the 64-bit range: every negative one acts as -1
// (no padding, no decimals), and none is cut to its low 32 bits (2^32 + 2 would pad by 2).
TEST(Widths, AnyWholeValueIsAWidth) {
  // The low 32 bits of wide are just 2, so a cut value would look like a plausible small width.
  constexpr UncheckedInt64 least = INT64_MIN, wide = (UncheckedInt64{1} << 32) + 2;
  auto r = run([] {
    writeln() << '[' << w("ab"_t, least) << '|' << w(7, least) << '|' << w(Real(2.5), least, least)
              << '|' << w(Real(2.5), 6, least) << ']';
    // The same four items with -1 in place of the smallest value; the two lines must come out
    // identical.
    writeln() << '[' << w("ab"_t, -1) << '|' << w(7, -1) << '|' << w(Real(2.5), -1, -1) << '|'
              << w(Real(2.5), 6, -1) << ']';
  });
  EXPECT_EQ(r.exit_code, 0);
  auto lines = r.out.find("\r\n");
  // Without a line end the position is npos, and the substr calls below would compare meaningless
  // parts.
  ASSERT_NE(lines, std::string::npos);
  // Each half includes its own line end, so the comparison covers the whole output.
  EXPECT_EQ(r.out.substr(0, lines + 2), r.out.substr(lines + 2));
  // Equality alone would also hold if both lines were padded alike; this pins the unpadded text.
  EXPECT_EQ(r.out.substr(0, 4), "[ab|");
  // The values are looked at directly, not written out, since a width this large would mean about
  // two billion characters.
  EXPECT_EQ(w("ab"_t, wide).width, INT32_MAX);
  EXPECT_EQ(w(Real(2.5), 4, wide).decimals, INT32_MAX);
}
