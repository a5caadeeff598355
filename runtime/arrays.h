// Arrays with fixed bounds; an index outside them stops the program with 201.
#pragma once
#include "numbers.h"

namespace rt {

template <class T, Whole Lo, Whole Hi>
struct Array {
  static_assert(Hi >= Lo);
  static constexpr Whole low = Lo, high = Hi;
  T items[Hi - Lo + 1]{};

  T& operator[](Whole i) {
    if (i < Lo || i > Hi) run_error(err_range);
    return items[i - Lo];
  }
  const T& operator[](Whole i) const {
    if (i < Lo || i > Hi) run_error(err_range);
    return items[i - Lo];
  }
  // For the programs that run without index checks.
  T& unchecked(Whole i) { return items[i - Lo]; }
};

}  // namespace rt
