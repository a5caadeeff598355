// Stores the characters typed up to a full stop in a file of characters whose name is asked,
// then reads it back and counts its vowels and other characters.
#include "karir.h"
#include "rt.h"

using namespace rt;

FV F;
String FILENEV;
Int16 MAGANH, EGYEB;

void OLVAS(FV& F, String FILENEV, Int16& E, Int16& MGH) {
  Char C;
  bind(F, FILENEV);
  open_existing(F);
  MGH = 0;
  E = 0;
  writeln();
  writeln() << "Fájlból olvas:"_t;
  while (!eof(F)) {
    read(F, C);
    write() << C;
    if (in(C, {'a', 'e', 'i', 'o', 'u', 'A', 'E', 'I', 'O', 'U'}))
      MGH = MGH + 1;
    else
      E = E + 1;
  }
  writeln();
  close(F);
}

void main_body() {
  write() << "Fájl neve: "_t;
  readln(FILENEV);
  IR(F, FILENEV);
  OLVAS(F, FILENEV, EGYEB, MAGANH);
  writeln();
  writeln() << "Statisztika: "_t;
  writeln() << "Magánhangzók száma : "_t << MAGANH;
  writeln() << "Egyéb              : "_t << EGYEB;
  // The first drops what followed the full stop on its line; the second waits for Enter.
  readln();
  readln();
}
