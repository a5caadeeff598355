/*
 * Fills a new heap array from typed numbers; the caller disposes of it.
 */
#include "ptomb.h"

using namespace rt;

void OLVAS(PTOMB& X, Int16& N) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  X = new_block<TOMB>();
  for_to(I, 1, N, [&] {
    write() << w(I, 2) << ". adat: "_t;
    (*X)[I] = readln_whole();
  });
}
