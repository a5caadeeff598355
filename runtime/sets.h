// Bit sets of up to 256 members (characters, an enumeration or a subrange).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "whole.h"

namespace rt {

class Set {
 public:
  constexpr Set() = default;
  // The members listed, as codes 0..255.
  constexpr Set(std::initializer_list<int> members) {
    for (int m : members) add(m);
  }
  // Every member from lo to hi.
  static constexpr Set range(int lo, int hi) {
    Set s;
    for (int m = lo; m <= hi; ++m) s.add(m);
    return s;
  }
  constexpr bool has(UncheckedInt64 m) const {
    return m >= 0 && m < 256 && ((w_[m >> 6] >> (m & 63)) & 1u);
  }
  constexpr void add(UncheckedInt64 m) {
    if (m < 0 || m > 255) run_error(err_range);
    w_[m >> 6] |= std::uint64_t{1} << (m & 63);
  }
  constexpr bool empty() const { return !(w_[0] | w_[1] | w_[2] | w_[3]); }

  friend constexpr Set operator+(Set a, const Set& b) {  // union
    for (int i = 0; i < 4; ++i) a.w_[i] |= b.w_[i];
    return a;
  }
  friend constexpr Set operator*(Set a, const Set& b) {  // intersection
    for (int i = 0; i < 4; ++i) a.w_[i] &= b.w_[i];
    return a;
  }
  friend constexpr Set operator-(Set a, const Set& b) {  // difference
    for (int i = 0; i < 4; ++i) a.w_[i] &= ~b.w_[i];
    return a;
  }
  friend constexpr bool operator==(const Set& a, const Set& b) {
    for (int i = 0; i < 4; ++i)
      if (a.w_[i] != b.w_[i]) return false;
    return true;
  }
  // a is a subset of b
  friend constexpr bool operator<=(const Set& a, const Set& b) { return (a - b).empty(); }

 private:
  std::uint64_t w_[4]{};
};

// Membership: `in(c, s)`.
constexpr bool in(UncheckedInt64 m, const Set& s) { return s.has(m); }

}  // namespace rt
