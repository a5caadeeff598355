#!/usr/bin/env python3
"""Real-writing benchmark: what writing one real costs, against C's snprintf on the same values.

Times rt::real_to_text (with the blanks that fill out the width copied in front, as a program's
output gets them) and snprintf("%*.*Lf") over the same mixed values: magnitudes from 1e-6 to
1e12, some whole, some negative, a tenth of them 80-bit; width 0-20, decimals 0-10, and some
with no decimals, which snprintf writes as "%*.*Le" with as many digits. Both run under the
programs' floating-point state (x87 control word 1332 hexadecimal) and are compiled with the
release build's flags. The values are timed in short slices, each several times in turn, and
each slice's best time counts: the figures are nanoseconds per call. Builds the runtime library
first (the release build in build/). Not part of the test command.

    tools/realtext_bench.py [--count N] [--rounds R]
"""
import argparse
import os
import subprocess
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(REPO, "build")

BENCH_CPP = r"""
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

#include "realtext.h"

namespace {

struct Item {
  long double value;
  rt::RealKind kind;
  int width;
  std::optional<int> decimals;
  int precision;  // snprintf's: the decimals, or the digits after the point of "%e"
};

std::vector<Item> mixed_values(int count) {
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> exponent(-6, 12), mantissa(1, 10);
  std::uniform_int_distribution<int> width(0, 20), decimals(0, 10), percent(0, 99);
  std::vector<Item> items;
  items.reserve(count);
  for (int i = 0; i < count; ++i) {
    Item it;
    const bool extended = percent(rng) < 10;  // an expression's 80-bit value
    long double v = mantissa(rng) * std::pow(10.0L, exponent(rng));
    if (percent(rng) < 10) v = std::round(v);
    if (percent(rng) < 30) v = -v;
    it.value = extended ? v : static_cast<double>(v);
    it.kind = extended ? rt::RealKind::R80 : rt::RealKind::R64;
    it.width = width(rng);
    if (percent(rng) < 15) {
      // No decimals: the scientific form, with the digits the width leaves.
      const int minimum = extended ? 10 : 9, field = extended ? 25 : 23;
      const int exponent_part = extended ? 6 : 5;
      const int w = std::max(it.width, minimum);
      it.precision = (w < field ? w : field) - exponent_part - 3;
    } else {
      it.decimals = decimals(rng);
      it.precision = *it.decimals;
    }
    items.push_back(it);
  }
  return items;
}

double now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

volatile unsigned sink;

// Values [begin, end) written as a program's output gets them: the blanks, then the text.
double time_real_to_text(const Item* begin, const Item* end) {
  char out[128];
  unsigned sum = 0;
  const double start = now_ns();
  for (const Item* it = begin; it != end; ++it) {
    const rt::RealText t = rt::real_to_text(it->value, it->kind, it->width, it->decimals);
    std::memset(out, ' ', t.blanks);
    std::memcpy(out + t.blanks, t.chars, t.length);
    sum += out[t.blanks + t.length - 1];
  }
  const double ns = now_ns() - start;
  sink = sum;
  return ns;
}

double time_snprintf(const Item* begin, const Item* end) {
  char out[128];
  unsigned sum = 0;
  const double start = now_ns();
  for (const Item* it = begin; it != end; ++it) {
    const int n =
        it->decimals ? std::snprintf(out, sizeof out, "%*.*Lf", it->width, it->precision, it->value)
                     : std::snprintf(out, sizeof out, "%*.*Le", it->width, it->precision, it->value);
    sum += out[n - 1];
  }
  const double ns = now_ns() - start;
  sink = sum;
  return ns;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = std::atoi(argv[1]), rounds = std::atoi(argv[2]);
  const unsigned short control = 0x1332;  // the programs' start-up state
  asm volatile("fldcw %0" ::"m"(control));
  const std::vector<Item> items = mixed_values(count);
  // Short slices, each timed in turn several times and its best time kept: another process
  // taking the processor spoils a few timings of a slice, seldom all.
  constexpr int kSlice = 500;
  double ours = 0, c = 0;
  for (int begin = 0; begin < count; begin += kSlice) {
    const Item* first = items.data() + begin;
    const Item* last = items.data() + std::min(count, begin + kSlice);
    double best_ours = 1e300, best_c = 1e300;
    for (int r = 0; r < rounds; ++r) {
      best_ours = std::min(best_ours, time_real_to_text(first, last));
      best_c = std::min(best_c, time_snprintf(first, last));
    }
    ours += best_ours;
    c += best_c;
  }
  std::printf("real_to_text   %6.0f ns per call\n", ours / count);
  std::printf("snprintf       %6.0f ns per call\n", c / count);
  std::printf("ratio          %6.2f\n", ours / c);
  return 0;
}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=100000, help="values (default 100000)")
    parser.add_argument("--rounds", type=int, default=9, help="timings of each slice, the best kept (default 9)")
    args = parser.parse_args()

    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        subprocess.run(["cmake", "--preset", "default"], cwd=REPO, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "--target", "course_runtime"], check=True,
                   stdout=subprocess.DEVNULL)
    library = os.path.join(BUILD, "runtime", "libcourse_runtime.a")

    with tempfile.TemporaryDirectory(prefix="realtext-bench-") as work:
        source, exe = os.path.join(work, "bench.cpp"), os.path.join(work, "bench")
        with open(source, "w") as f:
            f.write(BENCH_CPP)
        # The release build's flags; static, as the programs are linked.
        subprocess.run(["g++", "-std=c++20", "-O2", "-DNDEBUG", "-fno-omit-frame-pointer",
                        "-I", os.path.join(REPO, "runtime"), source, library, "-static", "-o", exe],
                       check=True)
        print(f"{args.count} mixed values, each slice's best of {args.rounds} timings")
        subprocess.run([exe, str(args.count), str(args.rounds)], check=True)


if __name__ == "__main__":
    main()
