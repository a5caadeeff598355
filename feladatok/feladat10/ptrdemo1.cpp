// Squares an integer kept in a heap variable.
#include "rt.h"

using namespace rt;

Int16* A;
Int16 ERED;

void main_body() {
  A = new_block<Int16>();
  write() << "Kérek egy egész számot: "_t;
  readln(*A);
  ERED = *A * *A;
  writeln() << "Négyzete: "_t << ERED;
  dispose(A);
  readln();
}
