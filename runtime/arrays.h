// Arrays with fixed bounds; an index outside them stops the program with 201.
#pragma once
#include <cstddef>
#include <type_traits>

#include "cp852.h"
#include "text.h"
#include "whole.h"

namespace rt {

// A constant array is an aggregate-initialised `const Array`.
template <class T, UncheckedInt64 Lo, UncheckedInt64 Hi>
struct Array {
  static_assert(Hi >= Lo);
  static constexpr UncheckedInt64 low = Lo, high = Hi;
  T items[Hi - Lo + 1]{};

  T& operator[](UncheckedInt64 i) {
    if (i < Lo || i > Hi) run_error(err_range);
    return items[i - Lo];
  }
  const T& operator[](UncheckedInt64 i) const {
    if (i < Lo || i > Hi) run_error(err_range);
    return items[i - Lo];
  }

  // An array of characters is written as a text of all its elements (255 at most).
  operator TextView() const requires std::is_same_v<T, Char> {
    static_assert(Hi - Lo + 1 <= 255, "a text holds at most 255 characters");
    return {items, static_cast<int>(Hi - Lo + 1)};
  }
};

// An array of characters given by a text literal of exactly its length.
template <UncheckedInt64 Lo, UncheckedInt64 Hi, std::size_t N>
constexpr Array<Char, Lo, Hi> char_array(const Lit<N>& s) {
  static_assert(N == Hi - Lo + 1, "the text must fill the array");
  Array<Char, Lo, Hi> a;
  for (std::size_t i = 0; i < N; ++i) a.items[i] = s.b[i];
  return a;
}

}  // namespace rt
