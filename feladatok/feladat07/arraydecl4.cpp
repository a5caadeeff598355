// Sets the first element of arrays declared through named types and prints three of them.
#include "rt.h"

using namespace rt;

using TOMB1 = Array<Int16, 1, 10>;
using TOMB2 = Array<Real, 1, 10>;

TOMB1 DARAB;
TOMB2 ARA;
Array<bool, 0, 5> LOGIKAI;
Array<Char, 1, 3> KARAKTEREK;

void main_body() {
  DARAB[1] = 12;
  ARA[1] = 12.56L;
  LOGIKAI[1] = true;
  KARAKTEREK[1] = "a"_c;
  writeln() << w(DARAB[1], 3) << w(ARA[1], 8, 2) << w(KARAKTEREK[1], 4);
  readln();
}
