// Reads a sentence and writes it with every vowel V turned into V, v, V.
#include "mondatolvas.h"

using namespace rt;

const Set MGH = {'A', 'E', 'I', 'O', 'U', 'a', 'e', 'i', 'o', 'u'};

String MONDAT, UJMONDAT;
Int16 M_DB;

// vowelstrip's reading routine, under this program's name.
constexpr auto& SZOLVAS = MONDATOLVAS;

String ATALAKIT(String SZ, Int16 SZDB) {
  Int16 I, J;
  String SK;
  J = 0;
  // A rewriting longer than 255 characters stops the program at the first character past the
  // end of SK (the index check).
  for_to(I, 1, SZDB, [&] {
    if (in(SZ[I], MGH)) {
      SK[J + 1] = SZ[I];
      SK[J + 2] = 'v';
      SK[J + 3] = SZ[I];
      J = J + 3;
    } else {
      J = J + 1;
      SK[J] = SZ[I];
    }
  });
  SK.set_length(J);
  return SK;
}

void main_body() {
  SZOLVAS(MONDAT, M_DB);
  UJMONDAT = ATALAKIT(MONDAT, M_DB);
  writeln() << "új mondat: "_t << UJMONDAT;
  readln();
}
