// A checked whole number takes no unchecked operand: mixed with a boolean, an enumerator, a C++
// char, a code page 852 byte or an unsigned value, in either order, an operation does not compile (C++ would otherwise
// compute it unchecked in int, or turn the unsigned value signed). Built once as it stands, with
// every operand a whole number, which must compile, and once per line with that line's operand
// unchecked, which must not.
#include <cstdint>

#include "rt.h"

using namespace rt;

enum Colour { red, green, blue };

template <class... T>
void use(const T&...) {}

void uses(Int32 i, Int16 j, Whole32 a, Whole64 b, std::uint64_t u, char c, unsigned n, Char z) {
#ifdef CHECKED_WITH_BOOL
  use(i + true);
#else
  use(i + 1);
#endif
#ifdef BOOL_WITH_CHECKED
  use(false * a);
#else
  use(0 * a);
#endif
#ifdef CHECKED_WITH_ENUMERATOR
  use(i + green);
#else
  use(i + static_cast<int>(green));
#endif
#ifdef ENUMERATOR_WITH_CHECKED
  use(blue % j);
#else
  use(static_cast<int>(blue) % j);
#endif
#ifdef CHECKED_WITH_UNSIGNED64
  use(b + u);
#else
  use(b + static_cast<std::int64_t>(u));
#endif
#ifdef UNSIGNED64_WITH_CHECKED
  use(u / b);
#else
  use(static_cast<std::int64_t>(u) / b);
#endif
#ifdef CHECKED_WITH_CHAR
  use(j - c);
#else
  use(j - static_cast<int>(c));
#endif
#ifdef CHAR_WITH_CHECKED
  use('0' + a);
#else
  use(48 + a);
#endif
#ifdef CHECKED_WITH_UNSIGNED32
  use(a / n);
#else
  use(a / static_cast<std::int64_t>(n));
#endif
#ifdef UNSIGNED32_WITH_CHECKED
  use(n + b);
#else
  use(static_cast<std::int64_t>(n) + b);
#endif
#ifdef CHECKED_WITH_CP852
  use(i - z);
#else
  use(i - ord(z));
#endif
#ifdef CP852_WITH_CHECKED
  use(z + j);
#else
  use(ord(z) + j);
#endif
}
