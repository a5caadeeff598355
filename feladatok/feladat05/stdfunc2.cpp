// Absolute value, a cube and a cube root through exp and ln, and two random numbers.
#include "rt.h"

using namespace rt;

Real A, B;

void main_body() {
  A = -2.13L;
  B = 4.56L;
  writeln() << "a: "_t << A << "  b: "_t << B;
  // Written at 80 bits, abs shows that the stored A is not exactly 2.13.
  writeln() << "abs(a) :   "_t << abs(A);
  writeln() << "Harmadik hatvány b: "_t << w(exp(3 * ln(B)), 6, 2);
  writeln() << "Harmadik gyöke   b: "_t << w(exp(ln(B) / 3), 6, 2);
  randomize();
  write() << "Véletlenszám határral "_t;
  writeln() << "megadva 0-89 között: "_t << rt::random(90);
  writeln() << "Véletlenszám: "_t << rt::random();
  readln();
}
