// Reads two complex numbers and prints their sum, difference, product and quotient, each as an
// equation; every operation fills a record passed by reference.
#include "rt.h"

using namespace rt;

struct KOMPLEX {
  Real RE;
  Real IM;
};

KOMPLEX A, B;
KOMPLEX C1, C2, C3, C4;

void OSSZEAD(KOMPLEX X, KOMPLEX Y, KOMPLEX& Z) {
  Z.RE = X.RE + Y.RE;
  Z.IM = X.IM + Y.IM;
}

void KIVON(KOMPLEX X, KOMPLEX Y, KOMPLEX& Z) {
  Z.RE = X.RE - Y.RE;
  Z.IM = X.IM - Y.IM;
}

void SZOROZ(KOMPLEX X, KOMPLEX Y, KOMPLEX& Z) {
  Z.RE = X.RE * Y.RE + (-X.IM) * Y.IM;
  Z.IM = X.RE * Y.IM + X.IM * Y.RE;
}

// A zero divisor is not tested: 0/0 stops the program.
void OSZTAS(KOMPLEX X, KOMPLEX Y, KOMPLEX& Z) {
  Z.RE = (X.RE * Y.RE + X.IM * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
  Z.IM = (X.IM * Y.RE + (-X.RE) * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
}

void KIIR(KOMPLEX X, KOMPLEX Y, Char MUVJEL, KOMPLEX Z) {
  writeln() << '(' << w(X.RE, 6, 1) << '+' << w(X.IM, 6, 1) << "i) "_t << MUVJEL << '('
            << w(Y.RE, 6, 1) << '+' << w(Y.IM, 6, 1) << "i) = "_t << '(' << w(Z.RE, 6, 1) << '+'
            << w(Z.IM, 6, 1) << "i)"_t;
}

void main_body() {
  writeln();
  write() << "1. komplex szám valós része   : "_t;
  readln(A.RE);
  write() << "                képzetes része: "_t;
  readln(A.IM);
  writeln();
  write() << "2. komplex szám valós része   : "_t;
  readln(B.RE);
  write() << "                képzetes része: "_t;
  readln(B.IM);
  writeln();
  writeln() << "Műveletek"_t;
  writeln() << "Az összeadás eredménye: "_t;
  OSSZEAD(A, B, C1);
  KIIR(A, B, '+', C1);
  writeln() << "A kivonás eredménye: "_t;
  KIVON(A, B, C2);
  KIIR(A, B, '-', C2);
  writeln() << "A szorzás eredménye: "_t;
  SZOROZ(A, B, C3);
  KIIR(A, B, '*', C3);
  writeln() << "Az osztás eredménye: "_t;
  OSZTAS(A, B, C4);
  KIIR(A, B, '/', C4);
  readln();
}
