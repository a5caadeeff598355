// Reads a sentence, splits it into words at blanks and full stops, lists the words, and writes
// a table of each word's length, vowels and consonants, through the methods of a sentence
// analyser object.
#include "../../feladat08/szostat.h"

using namespace rt;

using SZOTIP = szostat::SZOTIP;

// The sentence record of wordstats1 with plain methods: no constructor, destructor or virtual
// method, so no method table and no link in the instance. The splitting and the counting are
// that program's routines.
struct VIZSGAL : szostat::VIZSGAL {
  void INIT();
  void SZO_BONT() { szostat::SZO_BONT(*this); }
  void KIIR();
  void STATISZTIKA() { szostat::STATISZTIKA(*this); }
  void MINDENT_KIIR();
};
static_assert(sizeof(VIZSGAL) == sizeof(szostat::VIZSGAL));

void VIZSGAL::INIT() {
  write() << "mondat: "_t;
  readln(MONDAT);
}

void VIZSGAL::KIIR() {
  Int16 I;
  for_to(I, 1, SZO_DB, [&] { writeln() << SZAVAK[I].SZO; });
}

void VIZSGAL::MINDENT_KIIR() {
  Int16 I;
  writeln() << w("szavak"_t, 10) << w("szó hossza"_t, 15) << w("mgh száma"_t, 12)
            << w("msg száma"_t, 15);
  for_to(I, 1, SZO_DB, [&] {
    writeln() << w(SZAVAK[I].SZO, 10) << w(SZAVAK[I].DB, 10) << w(SZAVAK[I].MGH_DB, 14)
              << w(SZAVAK[I].MSH_DB, 15);
  });
}

VIZSGAL V;

void main_body() {
  V.INIT();
  V.SZO_BONT();
  V.KIIR();
  V.STATISZTIKA();
  V.MINDENT_KIIR();
  readln();
}
