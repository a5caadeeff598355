// Reads three reals and prints their sum and average twice: computed by a procedure with
// reference results, then by two functions.
#include "rt.h"

using namespace rt;

Real A1, A2, A3;
Real ATL, SUM;

void OLVAS(Real& X1, Real& X2, Real& X3) {
  write() << "1. szám: "_t;
  readln(X1);
  write() << "2. szám: "_t;
  readln(X2);
  write() << "3. szám: "_t;
  readln(X3);
}

// The average is taken from the sum as stored.
void SZAMOL(Real X1, Real X2, Real X3, Real& ATLAG, Real& OSSZ) {
  OSSZ = X1 + X2 + X3;
  ATLAG = OSSZ / 3;
}

Real OSSZEG(Real X1, Real X2, Real X3) { return X1 + X2 + X3; }

Real FATLAG(Real X1, Real X2, Real X3) { return OSSZEG(X1, X2, X3) / 3; }

void main_body() {
  OLVAS(A1, A2, A3);
  SZAMOL(A1, A2, A3, ATL, SUM);
  writeln();
  writeln() << "eljárással"_t;
  writeln() << "összeg: "_t << w(SUM, 6, 2);
  writeln() << "átlag : "_t << w(ATL, 6, 2);
  writeln();
  writeln() << "függvénnyel"_t;
  SUM = OSSZEG(A1, A2, A3);
  ATL = FATLAG(A1, A2, A3);
  writeln() << "összeg: "_t << w(SUM, 6, 2);
  writeln() << "átlag : "_t << w(ATL, 6, 2);
  readln();
}
