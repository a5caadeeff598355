// A menu of complex operations (+ - * /) on two complex numbers, through an operation object
// that holds both operands, the operator and the result.
#include "komplex.h"
#include "rt.h"

using namespace rt;

// Carries one operation from start to end: INIT stores the operands and the sign, SZAMOL computes
// ERED by that sign, and KIIR prints all of them. Calling KIIR before SZAMOL would show the zero
// result set by INIT.
struct KOMPLEXMUV {
  void INIT(Real RE0, Real IM0, Real RE1, Real IM1, Char MUV_JEL0);
  void SZAMOL();
  void KIIR();
  Real ERED_RE();
  Real ERED_IM();

 protected:
  KOMPLEX X, Y, ERED;
  Char MUV_JEL;
};

void KOMPLEXMUV::INIT(Real RE0, Real IM0, Real RE1, Real IM1, Char MUV_JEL0) {
  X.INIT(RE0, IM0);
  Y.INIT(RE1, IM1);
  // A sign outside the four that SZAMOL knows would leave this zero as the result.
  ERED.INIT(0, 0);
  MUV_JEL = MUV_JEL0;
}

// No test for a zero divisor: 0 by 0 stops the program (207).
void KOMPLEXMUV::SZAMOL() {
  switch (MUV_JEL) {
    case '+':
      ERED.RE = X.RE + Y.RE;
      ERED.IM = X.IM + Y.IM;
      break;
    case '-':
      ERED.RE = X.RE - Y.RE;
      ERED.IM = X.IM - Y.IM;
      break;
    case '*':
      // For 1+1i times itself the real part is 1-1 = 0 and the imaginary part 1+1 = 2.
      ERED.RE = X.RE * Y.RE - X.IM * Y.IM;
      ERED.IM = X.RE * Y.IM + X.IM * Y.RE;
      break;
    case '/':
      // Division by way of the conjugate: 4+2i by 1-1i gives (4-2)/2 = 1 and (2+4)/2 = 3.
      ERED.RE = (X.RE * Y.RE + X.IM * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
      ERED.IM = (X.IM * Y.RE + (-X.RE) * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
      break;
  }
}

void KOMPLEXMUV::KIIR() {
  writeln();
  writeln() << '(' << w(X.RE, 6, 1) << '+' << w(X.IM, 6, 1) << "i) "_t << MUV_JEL << " ("_t
            << w(Y.RE, 6, 1) << '+' << w(Y.IM, 6, 1) << "i) = ("_t << w(ERED.RE, 6, 1) << '+'
            << w(ERED.IM, 6, 1) << "i)"_t;
}

// ERED is protected, so outside code gets its parts by value through this function and the next,
// meaningful once SZAMOL has run.
Real KOMPLEXMUV::ERED_RE() { return ERED.RE; }

Real KOMPLEXMUV::ERED_IM() { return ERED.IM; }

// The typed operands live outside the object and survive from one menu round to the next.
Real RE1, IM1, RE2, IM2;
KOMPLEXMUV A;
Char M;

void main_body() {
  write() << "1. komplex szám valós része   : "_t;
  readln(RE1);
  write() << "1. komplex szám képzetes része: "_t;
  readln(IM1);
  writeln();
  write() << "2. komplex szám valós része   : "_t;
  readln(RE2);
  write() << "2. komplex szám képzetes része: "_t;
  readln(IM2);
  do {
    writeln();
    writeln() << "Komplex műveletek"_t;
    writeln() << "a: új adat beolvasása"_t;
    writeln() << "+: összeadás"_t;
    writeln() << "-: kivonás"_t;
    writeln() << "*: szorzás"_t;
    writeln() << "/: osztás"_t;
    writeln() << "k: kilépés"_t;
    writeln();
    // Only the first character of the line counts; any other key asks again.
    do {
      write() << "művelet: "_t;
      readln(M);
    } while (!in(M, {'+', '-', '*', '/', 'a', 'A', 'k', 'K'}));
    // The keys k and K have no case here; they fall to the outer loop's test and end the program.
    switch (M) {
      case '+':
      case '-':
      case '*':
      case '/':
        // INIT runs for each operation, because it is what hands over the newly chosen sign and
        // clears the previous result.
        A.INIT(RE1, IM1, RE2, IM2, M);
        A.SZAMOL();
        A.KIIR();
        writeln();
        writeln() << "További művelet 'Enter' leütése"_t;
        readln();
        break;
      case 'a':
      // New input changes only the four variables; the object takes them over at the next
      // operation's INIT.
      case 'A':
        write() << "1. komplex szám valós része   : "_t;
        readln(RE1);
        write() << "1. komplex szám képzetes része: "_t;
        readln(IM1);
        writeln();
        write() << "2. komplex szám valós része   : "_t;
        readln(RE2);
        write() << "2. komplex szám képzetes része: "_t;
        readln(IM2);
        break;
    }
  } while (!(M == 'k' || M == 'K'));
}
