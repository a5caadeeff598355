// Reads the students of a study group and reports the fewest credit points and the best average.
#include "rt.h"

using namespace rt;

// Stores the group in TK1, then finds both extremes in one pass. They are tracked independently as
// plain values, so they may come from different students, and no name is reported.
struct DIAK {
  Str<255> NEV;
  Int16 KREDITPONT;
  Real ATLAG;
};
using TANKOR = Array<DIAK, 1, 20>;

TANKOR TK1;
Int16 LETSZAM, I;
Int16 MINKREDIT;
Real MAXATLAG;

void main_body() {
  // A count of at least 1 ensures that the first student can seed both extremes.
  do {
    write() << "Diákok száma: "_t;
    readln(LETSZAM);
  } while (!(LETSZAM >= 1 && LETSZAM <= 20));
  for_to(I, 1, LETSZAM, [&] {
    writeln();
    write() << "Diák neve  : "_t;
    readln(TK1[I].NEV);
    write() << " kreditpont: "_t;
    readln(TK1[I].KREDITPONT);
    write() << " átlag     : "_t;
    readln(TK1[I].ATLAG);
  });
  MINKREDIT = TK1[1].KREDITPONT;
  MAXATLAG = TK1[1].ATLAG;
  for_to(I, 2, LETSZAM, [&] {
    if (TK1[I].KREDITPONT < MINKREDIT) MINKREDIT = TK1[I].KREDITPONT;
    if (TK1[I].ATLAG > MAXATLAG) MAXATLAG = TK1[I].ATLAG;
  });
  writeln();
  writeln() << "Legkisebb kreditpont: "_t << MINKREDIT;
  writeln() << "Legjobb átlag: "_t << w(MAXATLAG, 6, 2);
  readln();
}
