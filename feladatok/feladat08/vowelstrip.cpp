// Reads a sentence, writes it without its lower-case vowels and counts its blanks.
#include "mondatolvas.h"

using namespace rt;

String MONDAT, UJMONDAT;
Int16 M_DB;
Int16 SZOKOZ_DB;

// Picks the kept characters into SK one by one, J being the last place filled. Capital vowels are
// not in the set and stay.
String KIHAGYMGH(String S, Int16 SDB) {
  Int16 I, J;
  String SK;
  J = 0;
  for_to(I, 1, SDB, [&] {
    if (!in(S[I], Set{'a', 'e', 'i', 'o', 'u'})) {
      J = J + 1;
      SK[J] = S[I];
    }
  });
  // The characters went in by index, so the length comes from J: "alma" leaves "lm" and 2.
  SK.set_length(J);
  return SK;
}

void SZOKOZSZAMLAL(String& S, Int16 SDB, Int16& SZOKOZDB) {
  Int16 I;
  SZOKOZDB = 0;
  for_to(I, 1, SDB, [&] {
    if (S[I] == ' ') SZOKOZDB = SZOKOZDB + 1;
  });
}

void main_body() {
  MONDATOLVAS(MONDAT, M_DB);
  UJMONDAT = KIHAGYMGH(MONDAT, M_DB);
  writeln() << "új mondat: "_t << UJMONDAT;
  SZOKOZSZAMLAL(MONDAT, M_DB, SZOKOZ_DB);
  writeln() << "A szóközök száma: "_t << SZOKOZ_DB;
  readln();
}
