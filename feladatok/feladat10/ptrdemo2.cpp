// Reads up to 30 reals into a heap array and prints their sum, smallest and largest value, each
// kept in a heap variable of its own.
#include "rt.h"

using namespace rt;

using T = Array<Real, 1, 30>;

T* PT;
Real *MAX, *MIN, *OSSZEG;
Int16 DB, I;

void main_body() {
  // The array starts zero-filled, so a count of 0 or below reports zeros rather than whatever
  // the memory held.
  PT = new_block<T>();
  MAX = new_block<Real>();
  MIN = new_block<Real>();
  OSSZEG = new_block<Real>();
  write() << "Adatok száma: "_t;
  readln(DB);
  for_to(I, 1, DB, [&] {
    write() << w(I, 2) << ". adat: "_t;
    (*PT)[I] = readln_real();
  });
  *OSSZEG = 0;
  *MIN = (*PT)[1];
  *MAX = (*PT)[1];
  for_to(I, 1, DB, [&] {
    *OSSZEG = *OSSZEG + (*PT)[I];
    if ((*PT)[I] > *MAX) *MAX = (*PT)[I];
    if ((*PT)[I] < *MIN) *MIN = (*PT)[I];
  });
  writeln();
  writeln() << "Az adatok összege: "_t << w(*OSSZEG, 6, 2);
  writeln() << "Legkisebb adat   : "_t << w(*MIN, 6, 2);
  writeln() << "Legnagyobb adat  : "_t << w(*MAX, 6, 2);
  dispose(MIN);
  dispose(MAX);
  dispose(OSSZEG);
  dispose(PT);
  readln();
}
