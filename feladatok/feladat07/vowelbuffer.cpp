// Reads characters up to a full stop into an 80-character buffer and counts the vowels and the
// other characters.
#include "rt.h"

using namespace rt;

Array<Char, 1, 80> BUFFER;
Char C;
Int16 I, MAGANH_DB, EGYEB_DB;

void main_body() {
  write() << "Szöveg 79 karakter (vege .): "_t;
  I = 0;
  read(C);
  while (C != '.') {
    I = I + 1;
    BUFFER[I] = C;
    if (I == 80) {
      writeln() << "80. karakter nem ."_t;
      I = 79;
      break;
    }
    read(C);
  }
  // The closing full stop; after an overflow it takes the 80th place.
  I = I + 1;
  BUFFER[I] = '.';
  EGYEB_DB = 0;
  MAGANH_DB = 0;
  I = 1;
  while (BUFFER[I] != '.') {
    switch (BUFFER[I]) {
      case 'a':
      case 'e':
      case 'i':
      case 'o':
      case 'u':
        MAGANH_DB = MAGANH_DB + 1;
        break;
      default:
        EGYEB_DB = EGYEB_DB + 1;
        break;
    }
    I = I + 1;
  }
  EGYEB_DB = EGYEB_DB + 1;  // the full stop itself
  writeln() << "A magánhangzók száma: "_t << MAGANH_DB;
  writeln() << "Egyéb karakterek száma: "_t << EGYEB_DB;
  // The first drops what followed the full stop on its line; the second waits for Enter.
  readln();
  readln();
}
