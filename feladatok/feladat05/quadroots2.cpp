// Solves Ax^2+Bx+C=0 for three typed coefficients; the sign of the discriminant is found by a
// three-way selection on its sign.
#include "console.h"
#include "rt.h"

using namespace rt;

// Reads the coefficients, settles every case with A = 0 first because the root formulas divide by
// A, then reduces the discriminant D to SIGN and picks the formula by it. X1 and X2 hold the two
// real roots, or the real and imaginary parts of a complex pair.
Real A, B, C, D, X1, X2;
Int16 SIGN;

void main_body() {
  console::clear_screen();
  writeln() << "   Másodfokú egyenlet megoldása"_t;
  writeln() << "Ax^2+Bx+C=0 egyenlet együtthatóinak megadása"_t;
  write() << "A: "_t;
  readln(A);
  write() << "B: "_t;
  readln(B);
  write() << "C: "_t;
  readln(C);
  if (A == 0) {
    if (B == 0) {
      if (C == 0)
        writeln() << "Az egyenletnek bármelyik szám megoldása"_t;
      else
        writeln() << "Ellentmondás, nincs megoldás"_t;
    } else {
      X1 = -C / B;
      writeln() << "Az egyenlet elsôfokú, x="_t << w(X1, 8, 4);
    }
  } else {
    D = B * B - 4 * A * C;
    // Zero is split off because D / abs(D) would divide by zero; otherwise the quotient is 1 or
    // -1.
    if (D == 0)
      SIGN = 0;
    else
      SIGN = round(D / abs(D));
    switch (SIGN) {
      case -1:
        // For 1, 2, 5: D = -16, X1 = -1 and X2 = 4 / 2 = 2, giving -1+2i and -1-2i.
        X1 = -B / 2 / A;
        X2 = sqrt(abs(D)) / 2 / A;
        writeln() << "Az egyenletnek komplex megoldása van"_t;
        writeln() << "X1="_t << w(X1, 8, 4) << '+' << w(X2, 8, 4) << 'i';
        writeln() << "X2="_t << w(X1, 8, 4) << '-' << w(X2, 8, 4) << 'i';
        break;
      case 0:
        X1 = -B / 2 / A;
        writeln() << "Az egyenletnek csak egy"_t
                  << "(két egybeesô) megoldása van"_t;
        writeln() << "X="_t << w(X1, 8, 4);
        break;
      case 1:
        X1 = (-B + sqrt(D)) / 2 / A;
        X2 = (-B - sqrt(D)) / 2 / A;
        writeln() << "Az egyenlet megoldásai"_t;
        writeln() << "X1="_t << w(X1, 8, 4);
        writeln() << "X2="_t << w(X2, 8, 4);
        break;
    }
  }
  readln();
}
