// The checks a program's stores and arithmetic make, and reals in 80-bit precision.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "program_run.h"
#include "rt.h"

namespace {

using namespace rt;
using namespace program_run;

// ---- Checks ----

struct CheckCase {
  const char* name;
  std::function<void()> body;
  int exit_code;
};
class Checks : public ::testing::TestWithParam<CheckCase> {};
TEST_P(Checks, StopWithTheirNumber) {
  auto r = run(GetParam().body);
  EXPECT_EQ(r.exit_code, GetParam().exit_code) << GetParam().name;
  EXPECT_EQ(report_form(r.out), "<error " + std::to_string(GetParam().exit_code) + ">");
}
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(CheckCase{"16-bit sum",
                                [] {
                                  i16 = 32767;
                                  i16 = i16 + 1;
                                },
                                201},
                      CheckCase{"16-bit increment",
                                [] {
                                  i16 = -32768;
                                  --i16;
                                },
                                201},
                      CheckCase{"subrange", [] { digit = 10; }, 201},
                      CheckCase{"32-bit overflow",
                                [] {
                                  i32 = 2147483647;
                                  i32 = i32 + 1;
                                },
                                215},
                      // Whole-number operations are checked where they happen, in 32 bits.
                      CheckCase{"32-bit product inside an expression",
                                [] {
                                  i32 = 2147483647;
                                  i32 = i32 * 2 / 4;
                                },
                                215},
                      CheckCase{"three 32-bit factors",
                                [] {
                                  i32 = 100000;
                                  i32 = i32 * i32 * i32 / 1000000000;
                                },
                                215},
                      CheckCase{"16-bit operands leaving 32 bits",
                                [] {
                                  i16 = 32767;
                                  i32 = 2147483647;
                                  i16 += i32;
                                },
                                215},
                      CheckCase{"negated smallest value",
                                [] {
                                  i32 = -2147483647 - 1;
                                  i32 = -i32 + 1;
                                },
                                215},
                      CheckCase{"smallest value divided by -1",
                                [] {
                                  i32 = -2147483647 - 1;
                                  i32 = rt::div(i32, -1) - 1;
                                },
                                215},
                      CheckCase{"64-bit product of a rounded value",
                                [] {
                                  real = 4e18L;
                                  real = round(real) * 4;
                                },
                                215},
                      CheckCase{"division by zero", [] { i16 = rt::div(5, i16 - i16); }, 200},
                      CheckCase{"whole-number operator division by a zero read",
                                [] {
                                  i32 = 7;
                                  readln(i16);  // nothing typed: 0
                                  i32 = i32 / i16;
                                },
                                200},
                      CheckCase{"remainder by zero", [] { i16 = mod(5, 0); }, 200},
                      CheckCase{"array index",
                                [] {
                                  Array<Int16, 1, 10> a;
                                  a[11] = 1;
                                },
                                201},
                      CheckCase{"text index",
                                [] {
                                  Str<5> s;
                                  s[6] = 'x';
                                },
                                201},
                      CheckCase{"text length beyond a byte",
                                [] {
                                  Str<5> s;
                                  s.set_length(256);
                                },
                                201},
                      CheckCase{"real store overflow",
                                [] {
                                  real = 1e200L;
                                  real = real * real;
                                },
                                205},
                      CheckCase{"real division by zero", [] { real = 1 / (real - real); }, 200},
                      CheckCase{"zero by zero", [] { real = real / real; }, 207},
                      CheckCase{"root of a negative",
                                [] {
                                  real = -1;
                                  real = sqrt(real);
                                },
                                207},
                      CheckCase{"logarithm of zero", [] { real = ln(real); }, 200},
                      CheckCase{"logarithm of a negative",
                                [] {
                                  real = -1;
                                  real = ln(real);
                                },
                                207},
                      CheckCase{"exponential overflow", [] { real = rt::exp(20000.0L); }, 205},
                      CheckCase{"rounding beyond 64 bits",
                                [] {
                                  real = 1e30L;
                                  i32 = round(real);
                                },
                                207},
                      CheckCase{"heap pointer given back twice",
                                [] {
                                  auto* p = new_block<Int16>();
                                  dispose(p);
                                  dispose(p);
                                },
                                204}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (auto& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A rounded real is a 64-bit value, and so is an expression built on it.
TEST(Checks, RoundedValuesComputeIn64Bits) {
  auto r = run([] {
    real = 3e9L;
    writeln() << round(real) * 3 << ' ' << rt::div(round(real), 2) * 4;
    i32 = 50000;
    writeln() << sqr64(i32) / i32;
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "9000000000 6000000000\r\n50000\r\n");
}

TEST(Checks, SquareWrapsWithoutCheck) { EXPECT_EQ(sqr32(46341), -2147479015); }

TEST(Checks, ExactSquare) { EXPECT_EQ(sqr64(-65535), 4294836225); }

TEST(Checks, LoopVariableMayRunToTheTypesEnd) {
  Int16 i;
  Whole passes = 0;
  for_to(i, 32766, 32767, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(i, 32767);
  for_to(i, 3, 2, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
}

TEST(Checks, ExactSquareOfAWideDifference) {
  EXPECT_EQ(sqr64(-65535), 4294836225);
  EXPECT_EQ(sqr64(3037000499), 9223372030926249001);
  EXPECT_EQ(run([] { sqr64(3037000500); }).exit_code, 215);
}

TEST(Checks, LoopOverAnEnumeration) {
  enum Colour : std::uint8_t { red, green, blue };
  Colour c = red;
  std::string seen;
  for_to(c, red, blue, [&] { seen += static_cast<char>('0' + c); });
  for_downto(c, blue, green, [&] { seen += static_cast<char>('0' + c); });
  EXPECT_EQ(seen, "01221");
  EXPECT_EQ(c, green);
}

// ---- Reals ----

TEST(Reals, RoundingIsHalfToEven) {
  for (auto [x, r] :
       {std::pair{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.49999L, 0}, {2.6L, 3}})
    EXPECT_EQ(rt::round(x), r) << static_cast<double>(x);
  EXPECT_EQ(rt::trunc(-2.7L), -2);
  EXPECT_EQ(frac(-2.75L), -0.75L);
}

TEST(Reals, ExpressionsRunIn80BitsAndStoreIn64) {
  Real a = 1, b = 0x1p-60L;
  // 1 + 2^-60 exists in 80 bits, not in 64: the difference survives only unstored.
  EXPECT_EQ((a + b) - a, b);
  Real stored = a + b;
  EXPECT_EQ(stored - a, 0);
}

TEST(Reals, StandardFunctions) {
  EXPECT_EQ(rt::sqrt(-0.0L), 0.0L);
  EXPECT_TRUE(std::signbit(static_cast<long double>(rt::sqrt(-0.0L))));
  EXPECT_NEAR(static_cast<double>(rt::exp(3 * rt::ln(4.56L))), 94.818816, 1e-6);
  EXPECT_EQ(static_cast<long double>(rt::exp(0)), 1.0L);
  EXPECT_EQ(static_cast<long double>(rt::ln(1)), 0.0L);
}

TEST(Reals, RandomNumbersStayInRange) {
  set_random_seed(12345);
  for (int i = 0; i < 1000; ++i) {
    Whole r = rt::random(90);
    ASSERT_TRUE(r >= 0 && r < 90);
    long double x = rt::random();
    ASSERT_TRUE(x >= 0 && x < 1);
  }
}

// The first outputs of MT19937 seeded with 5489, as the generator is defined.
TEST(Reals, GeneratorIsMt19937) {
  set_random_seed(5489);
  EXPECT_EQ(rt::random() * 4294967296.0L, 3499211612.0L);
  EXPECT_EQ(rt::random() * 4294967296.0L, 581869302.0L);
  EXPECT_EQ(rt::random(2147483647), 1945173366);  // the third, 3890346734, times n, over 2^32
}

}  // namespace
