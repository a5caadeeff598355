// Reads up to 50 numbers through the module szumma and prints their sum and average, once
// computed by a procedure and once by functions.
#include "szumma.h"

using namespace rt;

TOMB A;
Int16 N;
Real SUM, ATL;

void main_body() {
  OLVAS(A, N);
  SZAMOL(A, N, ATL, SUM);
  writeln();
  writeln() << "eljárással"_t;
  writeln() << "összeg: "_t << w(SUM, 6, 2);
  writeln() << "átlag : "_t << w(ATL, 6, 2);
  writeln();
  writeln() << "függvénnyel"_t;
  SUM = OSSZEG(A, N);
  ATL = FATLAG(A, N);
  writeln() << "összeg: "_t << w(SUM, 6, 2);
  writeln() << "átlag : "_t << w(ATL, 6, 2);
  readln();
}
