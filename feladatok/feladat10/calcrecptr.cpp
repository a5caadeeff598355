// Reads two reals and an operator into a heap record and prints the result that a function
// computes from the record's pointer.
#include "rt.h"

using namespace rt;

struct CALCULATOR {
  Real A;
  Real B;
  Char MUV_JEL;
  Real EREDMENY;
};

using PCALCULATOR = CALCULATOR*;

PCALCULATOR PCAL;

Real SZAMOL(PCALCULATOR SZ) {
  switch (SZ->MUV_JEL) {
    case '*':
      SZ->EREDMENY = SZ->A * SZ->B;
      break;
    case '+':
      SZ->EREDMENY = SZ->A + SZ->B;
      break;
    case '-':
      SZ->EREDMENY = SZ->A - SZ->B;
      break;
    case '/':
      SZ->EREDMENY = SZ->A / SZ->B;
      break;
    case '^':
      // The power goes through the logarithm, which a base of zero or below does not have.
      if (SZ->A > 0)
        SZ->EREDMENY = exp(SZ->B * ln(SZ->A));
      else
        SZ->EREDMENY = 0;
      break;
  }
  return SZ->EREDMENY;
}

void main_body() {
  PCAL = new_block<CALCULATOR>();
  write() << "1. adat: "_t;
  readln(PCAL->A);
  write() << "2. adat: "_t;
  readln(PCAL->B);
  do {
    write() << "műveletijel (+,-,*,/,^): "_t;
    readln(PCAL->MUV_JEL);
  } while (PCAL->MUV_JEL != '*' && PCAL->MUV_JEL != '+' && PCAL->MUV_JEL != '-' &&
           PCAL->MUV_JEL != '/' && PCAL->MUV_JEL != '^');
  // SZAMOL runs only once the items before it are written.
  writeln() << w(PCAL->A, 5, 2) << ' ' << PCAL->MUV_JEL << w(PCAL->B, 5, 2) << "= "_t
            << w(SZAMOL(PCAL), 5, 2);
  dispose(PCAL);
  readln();
}
