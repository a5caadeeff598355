// A checked whole number is never shifted: C++ would shift it unchecked, undefined past its
// width or for a negative value. Built once as it stands, which must compile (whole numbers
// written, as output does with <<), and once per line with that line's shift, which must not.
#include <cstdint>

#include "rt.h"

using namespace rt;

template <class... T>
void use(const T&...) {}

void uses(Int32 i, Int16 j, Whole32 a, Whole64 b) {
  writeln() << i << j << a << b << w(i, 3);
#ifdef CHECKED_SHIFTED_LEFT
  use(i << 3);
#else
  use(i * 8);
#endif
#ifdef CHECKED_SHIFTED_RIGHT
  use(b >> 40);
#else
  use(b / 1099511627776);
#endif
#ifdef SHIFTED_BY_CHECKED
  use(1 << j);
#else
  use(1 * j);
#endif
#ifdef CHECKED_BY_CHECKED
  use(a >> i);
#else
  use(a / i);
#endif
}
