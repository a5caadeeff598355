// Reads the trains of "vonat.txt" and prints their average speed, the number of sleeping cars,
// the dearest ticket and the number of trains.
#include "rt.h"

using namespace rt;

struct VONAT {
  Int16 SEBESSEG;
  Real AR;
  Int16 HALOKOCSI;
  Str<10> AZONOSITO;
};

TextFile F;
VONAT V;
Int16 VONATOK_SZAMA, HALO_DB;
Real ATLAG_SEB, MAX_AR;

void main_body() {
  HALO_DB = 0;
  MAX_AR = 0;
  ATLAG_SEB = 0;
  bind(F, "vonat.txt"_t);
  open_read(F);
  writeln() << "  sebesség  jegy ára hálókocsi  azonosító"_t;
  while (!eof(F)) {
    // The identifier is the ten bytes right after the flag, the separating blank included.
    readln(F, V.SEBESSEG, V.AR, V.HALOKOCSI, V.AZONOSITO);
    writeln() << w(V.SEBESSEG, 10) << w(V.AR, 10, 1) << w(V.HALOKOCSI, 4) << w(V.AZONOSITO, 15);
    ATLAG_SEB = ATLAG_SEB + V.SEBESSEG;
    VONATOK_SZAMA = VONATOK_SZAMA + 1;
    if (V.AR > MAX_AR) MAX_AR = V.AR;
    if (V.HALOKOCSI == 1) HALO_DB = HALO_DB + 1;
  }
  ATLAG_SEB = ATLAG_SEB / VONATOK_SZAMA;
  close(F);
  writeln();
  writeln() << "Átlagsebesség   : "_t << w(ATLAG_SEB, 6, 2);
  writeln() << "Hálókocsik száma: "_t << HALO_DB;
  writeln() << "Legdrágább jegy : "_t << w(MAX_AR, 6, 2);
  writeln() << "Vonatok száma   : "_t << VONATOK_SZAMA;
  readln();
}
