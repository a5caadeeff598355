// A real becomes whole only by round or trunc: a real given where a whole number is taken (an
// index, a width, a routine's whole parameter) does not compile. Built once as it stands, which
// must compile, and once with REAL_ARGUMENT, which must not.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 5> A;

void uses(long double x) {
#ifdef REAL_ARGUMENT
  A[x] = 1;
  writeln() << w(A[1], x);
  odd(x);
#else
  A[trunc(x)] = 1;
  writeln() << w(A[1], round(x));
  odd(round(x));
#endif
}
