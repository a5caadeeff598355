// Reads two complex numbers into heap records and prints their sum, difference, product and
// quotient, each routine reaching the records only through pointers.
#include "rt.h"

using namespace rt;

struct KOMPLEX {
  Real RE;
  Real IM;
};

using PKOMPLEX = KOMPLEX*;

// The two operands and the one result record that all four operations share; main_body takes them
// from the heap and gives them back.
PKOMPLEX PX1, PX2, PERED0;

// ERED is passed by reference, but only the record it points to is written.
void OSSZEAD(PKOMPLEX X, PKOMPLEX Y, PKOMPLEX& ERED) {
  ERED->RE = X->RE + Y->RE;
  ERED->IM = X->IM + Y->IM;
}

void KIVON(PKOMPLEX X, PKOMPLEX Y, PKOMPLEX& ERED) {
  ERED->RE = X->RE - Y->RE;
  ERED->IM = X->IM - Y->IM;
}

void SZOROZ(PKOMPLEX X, PKOMPLEX Y, PKOMPLEX& ERED) {
  // For 1+2i times 3+4i the real part is 3-8 = -5 and the imaginary part 4+6 = 10.
  ERED->RE = X->RE * Y->RE - X->IM * Y->IM;
  ERED->IM = X->RE * Y->IM + X->IM * Y->RE;
}

void OSZT(PKOMPLEX X, PKOMPLEX Y, PKOMPLEX& ERED) {
  // Both parts are divided by the squared magnitude of the divisor: 1+2i by 3+4i gives 11/25 =
  // 0.44 and 2/25 = 0.08.
  ERED->RE = (X->RE * Y->RE + X->IM * Y->IM) / (Y->RE * Y->RE + Y->IM * Y->IM);
  ERED->IM = (X->IM * Y->RE + (-X->RE) * Y->IM) / (Y->RE * Y->RE + Y->IM * Y->IM);
}

// M is only printed, so the caller passes the sign of the operation it has just run.
void KIIR(PKOMPLEX X, PKOMPLEX Y, Char M, PKOMPLEX ERED) {
  writeln() << w(X->RE, 3, 1) << '+' << w(X->IM, 3, 1) << "i "_t << M << ' ' << w(Y->RE, 3, 1)
            << '+' << w(Y->IM, 3, 1) << "i = "_t << w(ERED->RE, 5, 1) << '+' << w(ERED->IM, 5, 1)
            << 'i';
}

void main_body() {
  // The records must exist before the readln calls below store through the pointers.
  PX1 = new_block<KOMPLEX>();
  PX2 = new_block<KOMPLEX>();
  PERED0 = new_block<KOMPLEX>();
  writeln();
  write() << "1. komplex szám valós része   : "_t;
  readln(PX1->RE);
  write() << "                képzetes része: "_t;
  readln(PX1->IM);
  write() << "2. komplex szám valós része   : "_t;
  readln(PX2->RE);
  write() << "                képzetes része: "_t;
  readln(PX2->IM);
  writeln();
  writeln() << "Műveletek"_t;
  writeln() << "Az összeadás eredménye: "_t;
  // Each operation overwrites the result record, so KIIR prints it before the next one runs.
  OSSZEAD(PX1, PX2, PERED0);
  KIIR(PX1, PX2, '+', PERED0);
  writeln() << "A kivonás eredménye: "_t;
  KIVON(PX1, PX2, PERED0);
  KIIR(PX1, PX2, '-', PERED0);
  writeln() << "A szorzás eredménye: "_t;
  SZOROZ(PX1, PX2, PERED0);
  KIIR(PX1, PX2, '*', PERED0);
  writeln() << "A osztás eredménye: "_t;
  OSZT(PX1, PX2, PERED0);
  KIIR(PX1, PX2, '/', PERED0);
  dispose(PX1);
  dispose(PX2);
  dispose(PERED0);
  readln();
}
