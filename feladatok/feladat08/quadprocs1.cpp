// Solves Ax^2+Bx+C=0 for three typed coefficients: a reading procedure, functions for the
// discriminant and its sign, and a solving procedure that prints the outcome itself.
#include "masodolv.h"
#include "rt.h"

using namespace rt;

Real A1, B1, C1;
Real GY1, GY2;

Real DISZKRIMINANS(Real A, Real B, Real C) { return B * B - 4 * A * C; }

// Zero is answered first because D / abs(D) would divide by it; otherwise the quotient is 1 or -1,
// which round makes whole.
Int16 SIGN(Real D) {
  if (D == 0) return 0;
  return round(D / abs(D));
}

// With A and B both zero neither root is set; a first-degree equation or a double root sets only
// X1.
void MASOD(Real A, Real B, Real C, Real& X1, Real& X2) {
  Real D;
  Int16 ELOJEL;
  if (A == 0) {
    if (B == 0) {
      if (C == 0)
        writeln() << "Az egyenletnek bármelyik szám megoldása"_t;
      else
        writeln() << "Ellentmondás, nincs megoldás"_t;
    } else {
      X1 = (-C) / B;
      writeln() << "Az egyenlet elsőfokú, x="_t << w(X1, 8, 4);
    }
  } else {
    D = DISZKRIMINANS(A, B, C);
    ELOJEL = SIGN(D);
    switch (ELOJEL) {
      case -1:
        // X1 holds the real part and X2 the imaginary part: 1, 2, 5 give D = -16, so -1 and 2.
        X1 = ((-B) / 2) / A;
        X2 = sqrt(abs(D)) / 2 / A;
        writeln() << "Az egyenletnek komplex megoldása van"_t;
        writeln() << "X1="_t << w(X1, 8, 4) << '+' << w(X2, 8, 4) << 'i';
        writeln() << "X2="_t << w(X1, 8, 4) << '-' << w(X2, 8, 4) << 'i';
        break;
      case 0:
        X1 = ((-B) / 2) / A;
        write() << "Az egyenletnek csak egy"_t;
        writeln() << "(két egybeeső) megoldása van"_t;
        writeln() << "X="_t << w(X1, 8, 4);
        break;
      case 1:
        // For 1, -3, 2 D is 1 and the roots are 2 and 1; a negative A makes X1 the smaller one.
        X1 = ((-B) + sqrt(D)) / 2 / A;
        X2 = ((-B) - sqrt(D)) / 2 / A;
        writeln() << "Az egyenlet megoldásai"_t;
        writeln() << "X1="_t << w(X1, 8, 4);
        writeln() << "X2="_t << w(X2, 8, 4);
        break;
    }
  }
}

void main_body() {
  OLVAS(A1, B1, C1);
  MASOD(A1, B1, C1, GY1, GY2);
  readln();
}
