// Stores the characters typed up to a full stop in a file of characters whose name is asked,
// then reads it back and counts its vowels, consonants, marks and other characters.
#include "karir.h"
#include "rt.h"

using namespace rt;

FV F;
String FILENEV;
Int16 MAGANH, MASSALH, JELEK, EGYEB;

// The counters are 16-bit and checked: a count past 32767 stops the program.
void OLVAS(FV& F, String FILENEV, Int16& MGH, Int16& MSH, Int16& J, Int16& E) {
  Set KABC, NABC, KMGH, NMGH, KMSH, NMSH, EGYEB_JEL;
  Char C;
  KABC = Set::range('a', 'z');
  NABC = Set::range('A', 'Z');
  KMGH = {'a', 'e', 'i', 'o', 'u'};
  NMGH = {'A', 'E', 'I', 'O', 'U'};
  KMSH = KABC - KMGH;
  NMSH = NABC - NMGH;
  EGYEB_JEL = {',', '.', ':', ';'};
  bind(F, FILENEV);
  open_existing(F);
  MGH = 0;
  MSH = 0;
  J = 0;
  E = 0;
  writeln();
  writeln() << "Fájlból olvas:"_t;
  read(F, C);
  while (C != '.') {
    write() << C;
    if (in(C, KMGH) || in(C, NMGH))
      MGH = MGH + 1;
    else if (in(C, KMSH) || in(C, NMSH))
      MSH = MSH + 1;
    else if (in(C, EGYEB_JEL))
      J = J + 1;
    else
      E = E + 1;
    read(F, C);
  }
  writeln();
  close(F);
}

void main_body() {
  write() << "Fájl neve: "_t;
  readln(FILENEV);
  IR(F, FILENEV);
  OLVAS(F, FILENEV, MAGANH, MASSALH, JELEK, EGYEB);
  writeln();
  writeln() << "Statisztika: "_t;
  writeln() << "Magánhangzók száma : "_t << MAGANH;
  writeln() << "Mássalhangzók száma: "_t << MASSALH;
  writeln() << "Jelek ;:,.         : "_t << JELEK;
  writeln() << "Egyéb jelek, szóköz: "_t << EGYEB;
  // The first drops what followed the full stop on its line; the second waits for Enter.
  readln();
  readln();
}
