/*
 * Prompts for the three coefficients and stores them unchecked, so a zero A reaches the caller.
 */
#include "masodolv.h"

using namespace rt;

void OLVAS(Real& A, Real& B, Real& C) {
  writeln() << "Másodfokú egyenlet megoldása"_t;
  writeln() << "Ax^2+Bx+C=0 egyenlet együtthatóinak megadása"_t;
  write() << "A: "_t;
  readln(A);
  write() << "B: "_t;
  readln(B);
  write() << "C: "_t;
  readln(C);
}
