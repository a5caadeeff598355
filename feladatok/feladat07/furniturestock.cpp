// Reads the furniture of a store and names the cheapest and the dearest item and the pieces of
// each quality class.
#include "rt.h"

using namespace rt;

// Fills the array R from typed input, then makes one pass that keeps full copies of the two price
// extremes and adds up pieces by quality.
struct BUTOR {
  Str<255> AZONOSITO;
  Int16 DB;
  Real AR;
  Int16 MINOSEG;  // 1 first class, 2 reject
};
using RAKTAR = Array<BUTOR, 1, 25>;

RAKTAR R;
Int16 DB, I;
BUTOR LEGOLCSOBB, LEGDRAGABB;
Int16 MINOSEG1_SZAMA, MINOSEG2_SZAMA;

void main_body() {
  // At least one item is required because R[1] seeds both extremes below.
  do {
    write() << "Bútortípusok száma: "_t;
    readln(DB);
  } while (!(DB >= 1 && DB <= 20));
  for_to(I, 1, DB, [&] {
    writeln();
    write() << "Azonosító     : "_t;
    readln(R[I].AZONOSITO);
    write() << " áruk száma   : "_t;
    readln(R[I].DB);
    write() << "        ára   : "_t;
    readln(R[I].AR);
    write() << "minőség(1,2)  : "_t;
    readln(R[I].MINOSEG);
  });
  LEGOLCSOBB = R[1];
  LEGDRAGABB = R[1];
  for_to(I, 1, DB, [&] {
    // Strict tests keep the earlier item on equal prices: with 300, 120, 120 the second item stays
    // the cheapest.
    if (R[I].AR < LEGOLCSOBB.AR) LEGOLCSOBB = R[I];
    if (R[I].AR > LEGDRAGABB.AR) LEGDRAGABB = R[I];
    // Adds pieces, not items; a quality other than 1 or 2 enters neither total. Both totals rely
    // on globals starting at zero.
    if (R[I].MINOSEG == 1) MINOSEG1_SZAMA = MINOSEG1_SZAMA + R[I].DB;
    if (R[I].MINOSEG == 2) MINOSEG2_SZAMA = MINOSEG2_SZAMA + R[I].DB;
  });
  writeln();
  writeln() << "Legolcsóbb bútor: "_t << LEGOLCSOBB.AZONOSITO << " ára: "_t
            << w(LEGOLCSOBB.AR, 10, 2);
  writeln() << "Legdrágább bútor: "_t << LEGDRAGABB.AZONOSITO << " ára: "_t
            << w(LEGDRAGABB.AR, 10, 2);
  writeln() << "Selejtes bútorok száma: "_t << MINOSEG2_SZAMA;
  writeln() << "Első osztályú bútorok száma: "_t << MINOSEG1_SZAMA;
  readln();
}
