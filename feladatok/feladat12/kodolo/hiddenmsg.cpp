// Picks a message out of the key line of "KOD.TXT" by the character positions on the first line
// of "UZENET.TXT".
#include "rt.h"

using namespace rt;

using UKOD = Str<80>;
using SKOD = Array<Int16, 1, 20>;

TextFile FK, FU;
UKOD KOD, TITOK;
SKOD SK;
Int16 I, J, K, DB;

void main_body() {
  bind(FK, "KOD.TXT"_t);
  open_read(FK);
  readln(FK, KOD);
  close(FK);
  writeln() << KOD;
  bind(FU, "UZENET.TXT"_t);
  open_read(FU);
  I = 0;
  while (!eoln(FU)) {
    I = I + 1;
    read(FU, SK[I]);
    write() << w(SK[I], 3);
  }
  readln(FU);
  writeln();
  close(FU);
  // The last number is the count of the numbers that matter.
  DB = SK[I];
  K = 0;
  for_to(J, 1, DB, [&] {
    if (odd(J)) {
      K = K + 1;
      // Position 0 is the key's length byte; places past its length hold 0.
      TITOK[K] = KOD.storage(SK[J]);
    }
  });
  TITOK.set_length(K);
  writeln() << "titok: "_t << TITOK;
  readln();
}
