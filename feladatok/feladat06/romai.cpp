// A whole number from 0 to 3999 in Roman numerals.
#include "rt.h"

using namespace rt;

Sub<0, 3999> SZAM;
Array<Sub<0, 9>, 1, 4> SZAMOK;  // 1 the units ... 4 the thousands
Char EGY, OT, TIZ;
Int16 I, J;
// The number as typed: it is checked against 0..3999 before it may be stored into SZAM.
Int32 BESZAM;

void main_body() {
  writeln() << "Kérek egy számot 0..3999 között"_t;
  write() << "Szám: "_t;
  readln(BESZAM);
  while (BESZAM < 0 || BESZAM > 3999) {
    write() << "Szám: "_t;
    readln(BESZAM);
  }
  SZAM = BESZAM;
  for_downto(I, 3, 0, [&] {
    SZAMOK[I + 1] = rt::div(SZAM, round(exp(I * ln(10))));
    SZAM = mod(SZAM, round(exp(I * ln(10))));
  });
  write() << "A szám római alakban: "_t;
  for_downto(I, 4, 1, [&] {
    // The thousands digit is at most 3, so the thousands need no five or ten.
    switch (I) {
      case 4:
        EGY = 'M';
        break;
      case 3:
        EGY = 'C';
        OT = 'D';
        TIZ = 'M';
        break;
      case 2:
        EGY = 'X';
        OT = 'L';
        TIZ = 'C';
        break;
      case 1:
        EGY = 'I';
        OT = 'V';
        TIZ = 'X';
        break;
    }
    switch (SZAMOK[I]) {
      case 0:
        break;
      case 1:
      case 2:
      case 3:
        for_to(J, 1, SZAMOK[I], [&] { write() << EGY; });
        break;
      case 4:
        write() << EGY << OT;
        break;
      case 5:
        write() << OT;
        break;
      case 6:
      case 7:
      case 8:
        write() << OT;
        for_to(J, 1, SZAMOK[I] - 5, [&] { write() << EGY; });
        break;
      case 9:
        write() << EGY << TIZ;
        break;
    }
  });
  readln();
}
