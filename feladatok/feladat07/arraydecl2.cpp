// Sets the first element of arrays declared directly in the variables and prints three of them.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 10> DARAB;
Array<Real, 1, 10> ARA;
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
