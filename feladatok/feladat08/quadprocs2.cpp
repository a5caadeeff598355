// Solves Ax^2+Bx+C=0 for three typed coefficients: the solving procedure only classifies and
// computes, handing back the roots and a case code, and a printing procedure turns them into
// text.
#include "masodolv.h"
#include "rt.h"

using namespace rt;

Real A1, B1, C1;
Real GY1, GY2;
Int16 J;

// JELEZ: 1 every number, 2 no solution, 3 first degree, 4 complex pair, 5 double root,
// 6 two real roots. A root that a case does not set keeps its value.
void MASOD(Real A, Real B, Real C, Real& X1, Real& X2, Int16& JELEZ) {
  Real D;
  Int16 SIGN;
  if (A == 0) {
    if (B == 0) {
      if (C == 0)
        JELEZ = 1;
      else
        JELEZ = 2;
    } else {
      X1 = (-C) / B;
      JELEZ = 3;
    }
  } else {
    D = B * B - 4 * A * C;
    if (D == 0)
      SIGN = 0;
    else
      SIGN = round(D / abs(D));
    switch (SIGN) {
      case -1:
        X1 = ((-B) / 2) / A;
        X2 = sqrt(abs(D)) / 2 / A;
        JELEZ = 4;
        break;
      case 0:
        X1 = ((-B) / 2) / A;
        JELEZ = 5;
        break;
      case 1:
        X1 = ((-B) + sqrt(D)) / 2 / A;
        X2 = ((-B) - sqrt(D)) / 2 / A;
        JELEZ = 6;
        break;
    }
  }
}

void EREDMENY_KIIR(Real X1, Real X2, Int16 JELEZ) {
  switch (JELEZ) {
    case 1:
      writeln() << "Az egyenletnek bármelyik szám megoldása"_t;
      break;
    case 2:
      writeln() << "Ellentmondás, nincs megoldás"_t;
      break;
    case 3:
      writeln() << "Az egyenlet elsőfoku, x="_t << w(X1, 8, 4);
      break;
    case 4:
      writeln() << "Az egyenletnek komplex megoldása van"_t;
      writeln() << "X1="_t << w(X1, 8, 4) << '+' << w(X2, 8, 4) << 'i';
      writeln() << "X2="_t << w(X1, 8, 4) << '-' << w(X2, 8, 4) << 'i';
      break;
    case 5:
      write() << "Az egyenletnek csak egy"_t;
      writeln() << "(két egybeeső) megoldása van"_t;
      writeln() << "X="_t << w(X1, 8, 4);
      break;
    case 6:
      writeln() << "Az egyenlet megoldásai"_t;
      writeln() << "X1="_t << w(X1, 8, 4);
      writeln() << "X2="_t << w(X2, 8, 4);
      break;
  }
}

void main_body() {
  OLVAS(A1, B1, C1);
  MASOD(A1, B1, C1, GY1, GY2, J);
  EREDMENY_KIIR(GY1, GY2, J);
  readln();
}
