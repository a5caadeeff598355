// Reads two reals and an operator (*, + or -) into a record and prints the operation's result.
#include "rt.h"

using namespace rt;

struct MUVELET {
  Real A, B;
  Real EREDMENY;
  Char MUVJEL;
};

MUVELET M1;

void main_body() {
  write() << "1. adat: "_t;
  readln(M1.A);
  write() << "2. adat: "_t;
  readln(M1.B);
  do {
    write() << "művelet: "_t;
    readln(M1.MUVJEL);
  } while (!in(M1.MUVJEL, Set{"*"_c, "+"_c, "-"_c}));
  switch (M1.MUVJEL) {
    case "*"_c:
      M1.EREDMENY = M1.A * M1.B;
      break;
    case "+"_c:
      M1.EREDMENY = M1.A + M1.B;
      break;
    case "-"_c:
      M1.EREDMENY = M1.A - M1.B;
      break;
  }
  writeln() << w(M1.A, 6, 2) << " "_t << M1.MUVJEL << " "_t << w(M1.B, 6, 2) << " = "_t
            << w(M1.EREDMENY, 6, 2);
  readln();
}
