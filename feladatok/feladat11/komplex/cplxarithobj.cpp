// Reads two complex numbers and prints their sum, difference, product and quotient through an
// operation object that holds both operands and the result.
#include "komplex.h"
#include "rt.h"

using namespace rt;

// Works in steps: INIT sets the operands, an operation writes ERED, and KIIR prints whatever ERED
// holds at that moment.
struct KOMPLEXMUV {
  void INIT(Real RE0, Real IM0, Real RE1, Real IM1);
  void OSSZEAD();
  void KIVON();
  void SZOROZ();
  void OSZT();
  void KIIR(Char M);

 private:
  KOMPLEX X, Y, ERED;
};

void KOMPLEXMUV::INIT(Real RE0, Real IM0, Real RE1, Real IM1) {
  X.INIT(RE0, IM0);
  Y.INIT(RE1, IM1);
  ERED.INIT(0, 0);
}

void KOMPLEXMUV::OSSZEAD() {
  ERED.RE = X.RE + Y.RE;
  ERED.IM = X.IM + Y.IM;
}

void KOMPLEXMUV::KIVON() {
  ERED.RE = X.RE - Y.RE;
  ERED.IM = X.IM - Y.IM;
}

void KOMPLEXMUV::SZOROZ() {
  // For 2+3i times 4-1i the real part is 8+3 = 11 and the imaginary part -2+12 = 10.
  ERED.RE = X.RE * Y.RE - X.IM * Y.IM;
  ERED.IM = X.RE * Y.IM + X.IM * Y.RE;
}

// No test for a zero divisor: 0 by 0 stops the program (207).
void KOMPLEXMUV::OSZT() {
  // The numerators are those of X times the conjugate of Y: 2+3i by 1+1i gives 5/2 = 2.5 and 1/2 =
  // 0.5.
  ERED.RE = (X.RE * Y.RE + X.IM * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
  ERED.IM = (X.IM * Y.RE + (-X.RE) * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
}

// The object does not remember which operation ran last, so the sign comes from the caller.
void KOMPLEXMUV::KIIR(Char M) {
  writeln() << w(X.RE, 3, 1) << '+' << w(X.IM, 3, 1) << "i "_t << M << ' ' << w(Y.RE, 3, 1) << '+'
            << w(Y.IM, 3, 1) << "i = "_t << w(ERED.RE, 5, 1) << '+' << w(ERED.IM, 5, 1) << 'i';
}

Real RE1, IM1, RE2, IM2;
KOMPLEXMUV A;

void main_body() {
  writeln();
  write() << "1. komplex szám valós része   : "_t;
  readln(RE1);
  write() << "                képzetes része: "_t;
  readln(IM1);
  write() << "2. komplex szám valós része   : "_t;
  readln(RE2);
  write() << "                képzetes része: "_t;
  readln(IM2);
  // One INIT serves all four operations, since they read X and Y and write only ERED.
  A.INIT(RE1, IM1, RE2, IM2);
  writeln();
  writeln() << "Műveletek"_t;
  writeln() << "Az összeadás eredménye: "_t;
  A.OSSZEAD();
  A.KIIR('+');
  writeln() << "A kivonás eredménye: "_t;
  A.KIVON();
  A.KIIR('-');
  writeln() << "A szorzás eredménye: "_t;
  A.SZOROZ();
  A.KIIR('*');
  writeln() << "Az osztás eredménye: "_t;
  A.OSZT();
  A.KIIR('/');
  readln();
}
