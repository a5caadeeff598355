// Prints elements of arrays given as constants: whole numbers, reals and a matrix.
#include "rt.h"

using namespace rt;

using TOMB1 = Array<Int16, 1, 4>;

const TOMB1 DARAB = {5, 2, 7, 4};
const Array<Real, 1, 4> ARA = {1.2L, 2.3L, 4.1L, 5.3L};
const Array<Array<Int16, 1, 2>, 1, 3> A = {{{1, 2}, {3, 4}, {5, 6}}};

Array<bool, 0, 5> LOGIKAI;
Array<Char, 1, 3> KARAKTEREK;

void main_body() {
  writeln() << w(DARAB[1], 4) << w(ARA[1], 6, 2);
  LOGIKAI[1] = true;
  KARAKTEREK[1] = "a"_c;
  writeln() << w(A[1][1], 3) << w(A[1][2], 3);
  writeln() << w(A[2][1], 3) << w(A[2][2], 3);
  writeln() << w(A[3][1], 3) << w(A[3][2], 3);
  readln();
}
