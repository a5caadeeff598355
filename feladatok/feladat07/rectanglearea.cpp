// Reads a rectangle's sides into a record and prints its area and perimeter.
#include "rt.h"

using namespace rt;

struct {
  Real A_OLDAL, B_OLDAL;
  Real TER;  // area
  Real KER;  // perimeter
} TEGLALAP;

void main_body() {
  write() << "Téglalap a oldala: "_t;
  readln(TEGLALAP.A_OLDAL);
  write() << "Téglalap b oldala: "_t;
  readln(TEGLALAP.B_OLDAL);
  TEGLALAP.TER = TEGLALAP.A_OLDAL * TEGLALAP.B_OLDAL;
  TEGLALAP.KER = (TEGLALAP.A_OLDAL + TEGLALAP.B_OLDAL) * 2;
  writeln() << "A téglalap területe: "_t << w(TEGLALAP.TER, 6, 2);
  writeln() << "A téglalap kerülete: "_t << w(TEGLALAP.KER, 6, 2);
  readln();
}
