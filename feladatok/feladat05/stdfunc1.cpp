// Decrement, increment, predecessor and successor on two whole numbers.
#include "rt.h"

using namespace rt;

Int16 A, B;

void main_body() {
  A = 2;
  B = 4;
  writeln() << "a: "_t << A << "  b: "_t << B;
  --A;
  ++B;
  writeln() << "Dec csökkent   a:   "_t << A;
  writeln() << "Inc növel      b:   "_t << B;
  writeln() << "Pred előző     b:   "_t << B - 1;
  writeln() << "Succ következő a:   "_t << A + 1;
  readln();
}
