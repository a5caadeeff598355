// Prints each word of a typed line on a line of its own; a blank or a full stop closes a word,
// a comma is passed over.
#include "rt.h"

using namespace rt;

Str<255> SZOVEG, SZO;
Int16 DB, I, J;

void main_body() {
  write() << "Szöveg (vége . ): "_t;
  readln(SZOVEG);
  DB = length(SZOVEG);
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
  readln();
}
