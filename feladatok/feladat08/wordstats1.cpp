// Reads a sentence, splits it into words at blanks and full stops, lists the words, and writes
// a table of each word's length, vowels and consonants. The routines that fill the sentence
// record take it by reference, the two that only write take a copy.
#include "szostat.h"

using namespace rt;
using namespace szostat;

VIZSGAL V;

void OLVAS(VIZSGAL& M) {
  writeln() << "Mondat: "_t;
  readln(M.MONDAT);
}

void KIIR(VIZSGAL M) {
  Int16 I;
  for_to(I, 1, M.SZO_DB, [&] { writeln() << M.SZAVAK[I].SZO; });
}

void MINDENT_KIIR(VIZSGAL M) {
  Int16 I;
  writeln() << w("szavak"_t, 10) << w("szó hossza"_t, 15) << w("mgh száma"_t, 12)
            << w("msg száma"_t, 15);
  for_to(I, 1, M.SZO_DB, [&] {
    writeln() << w(M.SZAVAK[I].SZO, 10) << w(M.SZAVAK[I].DB, 10) << w(M.SZAVAK[I].MGH_DB, 14)
              << w(M.SZAVAK[I].MSH_DB, 15);
  });
}

void main_body() {
  OLVAS(V);
  SZO_BONT(V);
  KIIR(V);
  STATISZTIKA(V);
  MINDENT_KIIR(V);
  readln();
}
