/*
 * Computes the real functions in long double, partly with x87 instructions, and stops with
 * run_error where an argument or a result is out of range. One generator, shared by both random
 * functions, keeps its state between calls; seeding restarts its sequence, and a first draw
 * without a seed uses a fixed one.
 */
#include "real.h"

#include <time.h>

#include <cmath>

namespace rt {

// Waits for the floating-point unit, so that a pending fault is raised here and now.
static inline void fpu_wait() { asm volatile("fwait" ::: "memory"); }

double store_real(long double x) {
  // The volatile store forces the rounding to 64 bits here, so that the wait below can raise its
  // overflow.
  volatile double d = static_cast<double>(x);
  fpu_wait();
  // Where overflow is masked, the store gives infinity instead; an x already infinite passes
  // through.
  if (std::isinf(d) && !std::isinf(x)) run_error(err_real_overflow);
  return d;
}

long double sqrt(long double x) {
  if (x < 0) run_error(err_invalid_real_op);  // a negative zero has its own root, -0
  long double r;
  asm("fsqrt" : "=t"(r) : "0"(x));
  return r;
}

long double sqr(long double x) { return x * x; }

Ext abs(long double x) { return std::fabs(x); }

Ext ln(long double x) {
  if (x < 0 || std::isnan(x)) run_error(err_invalid_real_op);
  if (x == 0) run_error(err_division_by_zero);
  long double r;
  // ln x = ln 2 * log2 x
  asm("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(x));
  return r;
}

Ext exp(long double x) {
  if (std::isnan(x)) run_error(err_invalid_real_op);
  if (std::isinf(x)) return x > 0 ? x : 0.0L;
  // e^x = 2^(x log2 e) = 2^i * 2^f with i whole and |f| <= 1/2
  long double t = x * 1.442695040888963407359924681001892137L;
  // For x = 1, t is about 1.4427, so i = 1, f = 0.4427 and p becomes 1.3591, which doubled gives
  // 2.7183.
  long double i = std::nearbyint(t);
  long double f = t - i;
  long double p;
  asm("f2xm1" : "=t"(p) : "0"(f));
  p += 1;
  // These bounds keep i within int for scalbn; long double itself overflows much sooner.
  if (i > 32767) run_error(err_real_overflow);
  if (i < -32767) return 0.0L;
  long double r = std::scalbn(p, static_cast<int>(i));
  if (std::isinf(r)) run_error(err_real_overflow);
  return r;
}

// 2^63 itself is one too many for a signed 64-bit number, and NaN fails both comparisons.
static bool fits_whole(long double x) { return x >= -0x1p63L && x < 0x1p63L; }

Whole64 round(long double x) {
  long double r = std::nearbyint(x);  // the current mode: nearest, ties to even
  if (!fits_whole(r)) run_error(err_invalid_real_op);
  return static_cast<UncheckedInt64>(r);
}

Whole64 trunc(long double x) {
  long double r = std::trunc(x);
  if (!fits_whole(r)) run_error(err_invalid_real_op);
  return static_cast<UncheckedInt64>(r);
}

long double frac(long double x) { return x - std::trunc(x); }

// ---- MT19937 ----
namespace {
struct Mt19937 {
  std::uint32_t mt[624];
  int index = 625;  // not seeded
  void seed(std::uint32_t s) {
    mt[0] = s;
    for (int i = 1; i < 624; ++i)
      mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    index = 624;
  }
  std::uint32_t next() {
    if (index >= 624) {
      if (index > 624) seed(5489u);
      // Renews the words in place; later ones read words already renewed, so the ascending order
      // matters.
      for (int i = 0; i < 624; ++i) {
        std::uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % 624] & 0x7fffffffu);
        mt[i] = mt[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
      }
      index = 0;
    }
    std::uint32_t y = mt[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
  }
} generator;
}  // namespace

void set_random_seed(std::uint32_t seed) { generator.seed(seed); }

void randomize() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
            static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
  generator.seed(static_cast<std::uint32_t>(ms));
}

// Scales a draw by taking the high half of a 64-bit product: n = 6 and a draw of 2^31 give 3.
Whole32 random(Whole32 n) {
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(generator.next()) * static_cast<std::uint64_t>(n)) >> 32);
}

Ext random() { return static_cast<long double>(generator.next()) / 4294967296.0L; }

}  // namespace rt
