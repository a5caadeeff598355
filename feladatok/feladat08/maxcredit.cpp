// Reads the students of a group and finds the largest credit twice: by a procedure that hands it
// back through a reference parameter, and by a function.
#include "rt.h"

using namespace rt;

struct DIAK {
  Str<255> NEVE;
  Int16 TK;  // the student's group
  Int16 KREDIT;
};

using TANKOR = Array<DIAK, 1, 30>;

TANKOR T1;
Int16 DB;
Int16 MK1, MK2;

void OLVAS(Int16& N, TANKOR& T) {
  Int16 I;
  write() << "A diákok száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    writeln();
    writeln() << w(I, 2) << ". diák: "_t;
    write() << "Neve  : "_t;
    readln(T[I].NEVE);
    write() << "Tankör: "_t;
    readln(T[I].TK);
    write() << "Kredit: "_t;
    readln(T[I].KREDIT);
  });
}

void MAXKREDIT_P(Int16 N, TANKOR T, Int16& MAX_KREDIT) {
  Int16 I;
  MAX_KREDIT = T[1].KREDIT;
  for_to(I, 2, N, [&] {
    if (T[I].KREDIT > MAX_KREDIT) MAX_KREDIT = T[I].KREDIT;
  });
}

Int16 MAXKREDIT_F(Int16 N, TANKOR T) {
  Int16 I;
  Int16 MAX_KREDIT = T[1].KREDIT;
  for_to(I, 2, N, [&] {
    if (T[I].KREDIT > MAX_KREDIT) MAX_KREDIT = T[I].KREDIT;
  });
  return MAX_KREDIT;
}

void main_body() {
  OLVAS(DB, T1);
  MAXKREDIT_P(DB, T1, MK1);
  writeln();
  writeln() << "Max kredit eljárással : "_t << MK1;
  MK2 = MAXKREDIT_F(DB, T1);
  writeln() << "Max kredit függvénnyel: "_t << MK2;
  readln();
}
