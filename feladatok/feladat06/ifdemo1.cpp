// Tells whether a typed real is positive, negative or zero.
#include "rt.h"

using namespace rt;

Real SZAM;

void main_body() {
  write() << "Adat: "_t;
  readln(SZAM);
  // The stored value decides, not its rounded text: 0.001 is positive though it shows as 0.00.
  if (SZAM > 0)
    write() << w(SZAM, 6, 2) << " -> pozitív"_t;
  else if (SZAM < 0)
    write() << w(SZAM, 6, 2) << " -> negatív"_t;
  else
    write() << w(SZAM, 6, 2) << " -> zérus"_t;
  writeln();
  readln();
}
