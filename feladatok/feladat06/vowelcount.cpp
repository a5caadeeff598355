// Counts the lowercase vowels of a text typed up to a full stop, across line ends.
#include "rt.h"

using namespace rt;

Int16 A, E, I, O, U;
Char CH;

void main_body() {
  writeln() << "A program a . végjelig olvas."_t;
  A = 0;
  E = 0;
  I = 0;
  O = 0;
  U = 0;
  read(CH);
  while (CH != '.') {
    switch (CH) {
      case 'a':
        A = A + 1;
        break;
      case 'e':
        E = E + 1;
        break;
      case 'i':
        I = I + 1;
        break;
      case 'o':
        O = O + 1;
        break;
      case 'u':
        U = U + 1;
        break;
      default:
        break;
    }
    read(CH);
  }
  writeln() << "Magánhangzók statisztikája:"_t;
  writeln() << "a: "_t << w(A, 5) << " db"_t;
  writeln() << "e: "_t << w(E, 5) << " db"_t;
  writeln() << "i: "_t << w(I, 5) << " db"_t;
  writeln() << "o: "_t << w(O, 5) << " db"_t;
  writeln() << "u: "_t << w(U, 5) << " db"_t;
  // The first drops what followed the full stop on its line; the second waits for Enter.
  readln();
  readln();
}
