// Reads the goods of a shop and reports the mean unit price, the total value and the total
// pieces.
#include "rt.h"

using namespace rt;

struct ARU {
  Str<20> AZONOSITO;
  Str<7> CIKKSZAM;
  Real AR;
  Int16 DB;
};
using RAKTAR = Array<ARU, 1, 40>;

RAKTAR BOLT;
Int16 ARUFAJTA, I;
Real ATLAGAR, OSSZERTEK;
Int16 OSSZDARAB;

void main_body() {
  do {
    write() << "Árufajták száma: "_t;
    readln(ARUFAJTA);
  } while (!(ARUFAJTA >= 1 && ARUFAJTA <= 40));
  for_to(I, 1, ARUFAJTA, [&] {
    writeln();
    write() << "azonosító : "_t;
    readln(BOLT[I].AZONOSITO);
    write() << "cikkszám  : "_t;
    readln(BOLT[I].CIKKSZAM);
    write() << "ára       : "_t;
    readln(BOLT[I].AR);
    write() << "darabszáma: "_t;
    readln(BOLT[I].DB);
  });
  ATLAGAR = 0;
  OSSZERTEK = 0;
  OSSZDARAB = 0;
  for_to(I, 1, ARUFAJTA, [&] {
    ATLAGAR = ATLAGAR + BOLT[I].AR;
    OSSZERTEK = BOLT[I].DB * BOLT[I].AR + OSSZERTEK;
    OSSZDARAB = OSSZDARAB + BOLT[I].DB;
  });
  // Each kind of goods counts once in the mean, whatever its pieces.
  ATLAGAR = ATLAGAR / ARUFAJTA;
  writeln();
  writeln() << "Átlagár: "_t << w(ATLAGAR, 6, 2);
  writeln() << "Összérték: "_t << w(OSSZERTEK, 6, 2);
  writeln() << "Összdarab: "_t << OSSZDARAB;
  readln();
}
