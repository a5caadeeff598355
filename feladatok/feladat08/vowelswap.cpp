// Reads a line of up to 80 characters, counts its lower-case vowels and replaces each of them
// by a character typed in; the text is changed in place through a reference parameter.
#include "rt.h"

using namespace rt;

using ST80 = Str<80>;

ST80 SZOVEG;
Int16 S_DB;
Int16 MGH_DB;
Char KAR_CSERE;

void SZOVEGOLVAS(ST80& S, Int16& SDB) {
  write() << "szöveg: "_t;
  readln(S);
  SDB = length(S);
}

Int16 MAGANHSZAMOL(ST80 S, Int16 SDB) {
  Int16 I;
  Int16 MGH_DB;
  MGH_DB = 0;
  for_to(I, 1, SDB, [&] {
    if (in(S[I], Set{'a', 'e', 'i', 'o', 'u'})) MGH_DB = MGH_DB + 1;
  });
  return MGH_DB;
}

void CSEREL(ST80& S, Int16 SDB, Char C) {
  Int16 I;
  for_to(I, 1, SDB, [&] {
    if (in(S[I], Set{'a', 'e', 'i', 'o', 'u'})) S[I] = C;
  });
}

void main_body() {
  SZOVEGOLVAS(SZOVEG, S_DB);
  MGH_DB = MAGANHSZAMOL(SZOVEG, S_DB);
  writeln() << "Magánhangzók száma: "_t << MGH_DB;
  write() << "Cserekarakter: "_t;
  readln(KAR_CSERE);
  CSEREL(SZOVEG, S_DB, KAR_CSERE);
  writeln() << "Az átalakított szöveg: "_t << SZOVEG;
  readln();
}
