// A menu-driven calculator on two complex numbers; the operations live in the module komplexm.
#include "komplexm.h"

using namespace rt;

// The operands typed in, and the result that SZAMOL writes and KIIR prints.
KOMPLEX X1, X2, ERED0;
Char M;

void main_body() {
  write() << "1. komplex szám valós része   : "_t;
  readln(X1.RE);
  write() << "1. komplex szám képzetes része: "_t;
  readln(X1.IM);
  writeln();
  write() << "2. komplex szám valós része   : "_t;
  readln(X2.RE);
  write() << "2. komplex szám képzetes része: "_t;
  readln(X2.IM);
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
    // Asks until the answer is one of the menu's keys, so the switch below needs no default
    // branch.
    do {
      write() << "művelet: "_t;
      readln(M);
    } while (!in(M, Set{'a', 'A', '+', '-', '*', '/', 'k', 'K'}));
    // The keys k and K match no case and go straight to the loop's test, which ends the menu.
    switch (M) {
      case '+':
      case '-':
      case '*':
      case '/':
        // SZAMOL has to come first, since KIIR only prints what ERED0 holds. X1 and X2 are passed
        // by value, so the next operation starts from the same two numbers.
        SZAMOL(X1, X2, M, ERED0);
        KIIR(X1, X2, M, ERED0);
        writeln();
        writeln() << "További művelet 'Enter' leütése"_t;
        readln();
        break;
      case 'a':
      case 'A':
        write() << "1. komplex szám valós része   : "_t;
        readln(X1.RE);
        write() << "1. komplex szám képzetes része: "_t;
        readln(X1.IM);
        write() << "2. komplex szám valós része   : "_t;
        readln(X2.RE);
        write() << "2. komplex szám képzetes része: "_t;
        readln(X2.IM);
        break;
    }
  } while (!(M == 'k' || M == 'K'));
  readln();
}
