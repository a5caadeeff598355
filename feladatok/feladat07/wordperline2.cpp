// Reads characters up to a full stop, across line ends, echoes the text and prints each of its
// words on a line of its own.
#include "rt.h"

using namespace rt;

Str<255> SZOVEG, SZO;
Int16 DB, I, J;
Char C;

void main_body() {
  write() << "Szöveg (vége . ): "_t;
  // A text that does not fit the 255 characters stops the program at the index check.
  I = 0;
  read(C);
  while (C != '.') {
    I = I + 1;
    SZOVEG[I] = C;
    read(C);
  }
  I = I + 1;
  SZOVEG[I] = '.';
  SZOVEG.set_length(I);
  DB = length(SZOVEG);
  writeln() << "A beolvasott szöveg: "_t << SZOVEG;
  for_to(I, 1, DB, [&] {
    switch (SZOVEG[I]) {
      case ',':
        break;
      case ' ':
      case '.':
        SZO.set_length(J);
        J = 0;
        writeln() << SZO;
        break;
      default:
        J = J + 1;
        SZO[J] = SZOVEG[I];
        break;
    }
  });
  // The first drops what followed the full stop on its line; the second waits for Enter.
  readln();
  readln();
}
