// Prints three arrays given as constants: a text of characters, whole numbers and a matrix of
// reals.
#include "rt.h"

using namespace rt;

const Array<Char, 1, 8> FEJLEC = char_array<1, 8>("Eredmény"_t);
const Array<Int16, 1, 4> ADATOK = {1, 2, 3, 4};
const Array<Array<Real, 1, 3>, 1, 2> MATRIX = {{{1, 20, 12}, {3, 4, 7}}};

Int16 I, J;

void main_body() {
  writeln() << "fejléc tartalma"_t;
  writeln() << FEJLEC;
  writeln() << "adatok tömb tartalma"_t;
  for_to(I, 1, 4, [&] { writeln() << ADATOK[I]; });
  writeln() << "matrix tömb tartalma"_t;
  for_to(I, 1, 2, [&] {
    for_to(J, 1, 3, [&] { write() << w(MATRIX[I][J], 8, 2); });
    writeln();
  });
  readln();
}
