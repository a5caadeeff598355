// Sets one element of a whole-number matrix and one of a real matrix and prints them.
#include "rt.h"

using namespace rt;

Array<Array<Int16, 1, 3>, 1, 3> X;
Array<Array<Real, 1, 2>, 1, 2> Y;

void main_body() {
  X[1][1] = 122;
  Y[1][1] = 12.56L;
  writeln() << X[1][1];
  writeln() << Y[1][1];
  readln();
}
