// Reads a sentence up to its closing mark, names its kind by that mark, and writes its first
// shortest and first longest word.
#include "rt.h"

using namespace rt;

struct TSZO {
  Str<255> MONDAT;  // as read, its closing mark turned into a blank
  Str<255> LEGROV;
  Int16 RDB;
  Str<255> LEGHOS;
  Int16 HDB;
  Char TIPUS;  // the closing mark
};

TSZO SZOVEG;

void OLVAS(TSZO& M) {
  constexpr Set MONDAT_VEGE{'!', '.', '?'};
  Int16 I;
  Char C;
  I = 0;
  writeln() << "A mondat (max.80 karakter): "_t;
  // Line ends typed before the mark belong to the sentence. A sentence that has no mark within
  // the text's 255 characters stops the program at the 256th.
  do {
    read(C);
    I = I + 1;
    M.MONDAT[I] = C;
  } while (!in(C, MONDAT_VEGE));
  M.MONDAT[I] = ' ';
  M.TIPUS = C;
  M.MONDAT.set_length(I);
}

void KERES(TSZO& M) {
  Int16 I, J, DB;
  Str<255> SZO;
  M.RDB = 255;
  M.HDB = 0;
  DB = length(M.MONDAT);
  J = 0;
  for_to(I, 1, DB, [&] {
    if (M.MONDAT[I] != ' ' && M.MONDAT[I] != ',') {
      J = J + 1;
      SZO[J] = M.MONDAT[I];
    } else if (J > 0) {
      SZO.set_length(J);
      if (J > M.HDB) {
        M.HDB = J;
        M.LEGHOS = SZO;
      }
      if (J < M.RDB) {
        M.RDB = J;
        M.LEGROV = SZO;
      }
      J = 0;
    }
  });
}

void KIIR(TSZO M) {
  writeln();
  switch (M.TIPUS) {
    case '!':
      write() << "Felkiáltó "_t;
      break;
    case '.':
      write() << "Kijelentő "_t;
      break;
    case '?':
      write() << "Kérdő "_t;
      break;
  }
  writeln() << "mondat."_t;
  writeln() << "A legrövidebb szava: "_t << M.LEGROV;
  writeln() << "A leghosszabb szava: "_t << M.LEGHOS;
}

void main_body() {
  OLVAS(SZOVEG);
  KERES(SZOVEG);
  KIIR(SZOVEG);
  // The first drops what followed the mark on its line; the second waits for Enter.
  readln();
  readln();
}
