// Geometric mean of 1 and 2 through the methods of one static object.
#include "minta3u.h"
#include "rt.h"

using namespace rt;
using namespace minta3u;

ADAT W;

void main_body() {
  writeln() << "3. feladat: objektum használata "_t;
  W.INIT(1, 2);
  W.SZAMOL();
  W.KIIR();
  readln();
}
