// Counts the letters a, e, o and u of a typed line.
#include "rt.h"

using namespace rt;

// Walks the line once by index, with one global counter per letter; the counters are not set here
// and rely on starting at zero.
Str<255> SZOVEG;
Int16 DB, I;
Int16 ADB, EDB, ODB, UDB;

void main_body() {
  write() << "Szöveg: "_t;
  readln(SZOVEG);
  DB = length(SZOVEG);
  for_to(I, 1, DB, [&] {
    // Only these lowercase letters count; capitals and the vowel i fall to the default branch.
    switch (SZOVEG[I]) {
      case 'a':
        ADB = ADB + 1;
        break;
      case 'e':
        EDB = EDB + 1;
        break;
      case 'o':
        ODB = ODB + 1;
        break;
      case 'u':
        UDB = UDB + 1;
        break;
      default:
        break;
    }
  });
  writeln() << "a betűk száma: "_t << ADB;
  writeln() << "e betűk száma: "_t << EDB;
  writeln() << "o betűk száma: "_t << ODB;
  writeln() << "u betűk száma: "_t << UDB;
  readln();
}
