// Fills a 5x8 grid with row index plus column index and prints it, one line a row.
#include "rt.h"

using namespace rt;

Array<Array<Int16, 1, 8>, 1, 5> TOMB;
Int16 I, J;

void main_body() {
  for_to(I, 1, 5, [&] { for_to(J, 1, 8, [&] { TOMB[I][J] = I + J; }); });
  writeln() << "A tömb elemei: "_t;
  writeln();
  for_to(I, 1, 5, [&] {
    for_to(J, 1, 8, [&] { write() << w(TOMB[I][J], 5); });
    writeln();
  });
  readln();
}
