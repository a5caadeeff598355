// Reads a square matrix of order up to 10 and lists it as a table, row after row, column after
// column, and along its main diagonal.
#include "rt.h"

using namespace rt;

Array<Array<Int16, 1, 10>, 1, 10> TOMB;
Int16 SZAM, I, J;

void main_body() {
  writeln() << "Kérem a tömb sor és oszlopszámát (max 10)!"_t;
  do {
    write() << "Elemszám: "_t;
    readln(SZAM);
  } while (SZAM < 1 || SZAM > 10);
  writeln() << "Kérem a tömb elemeket"_t;
  for_to(I, 1, SZAM, [&] {
    for_to(J, 1, SZAM, [&] {
      write() << "tomb["_t << I << ',' << J << "]= "_t;
      readln(TOMB[I][J]);
    });
    writeln();
  });
  writeln() << "A tömb: "_t;
  for_to(I, 1, SZAM, [&] {
    for_to(J, 1, SZAM, [&] { write() << w(TOMB[I][J], 6); });
    writeln();
  });
  writeln() << "A tömb elemei sorfolytonosan:"_t;
  for_to(I, 1, SZAM, [&] { for_to(J, 1, SZAM, [&] { write() << w(TOMB[I][J], 6); }); });
  writeln();
  writeln() << "A tömb elemei oszlopfolytonosan:"_t;
  for_to(I, 1, SZAM, [&] { for_to(J, 1, SZAM, [&] { write() << w(TOMB[J][I], 6); }); });
  writeln();
  writeln() << "A főátlóban lévő elemek:"_t;
  for_to(I, 1, SZAM, [&] {
    for_to(J, 1, SZAM, [&] {
      if (I == J) writeln() << "tomb["_t << I << ',' << J << "]= "_t << TOMB[I][I];
    });
  });
  readln();
}
