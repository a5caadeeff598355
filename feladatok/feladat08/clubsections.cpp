// Reads the sections of a sports club, lists them, writes the largest one, and reports the
// number of prizes, of first prizes and the club's head count. The routines take the whole
// club by value, or fill it and the largest section through reference parameters; they are
// the ones the module sport_u gives clubsections2.
#include "../feladat09/sport/sport_u.h"

using namespace rt;
using namespace sport_u;

// This program's wording of the routines' two texts.
const String sport_u::SZAKOSZTALYOK_SZAMA = "A sport szakosztályok száma: "_t;
const String sport_u::MAX_FEJLEC = "   Sportág   létszám   díj  "_t;

SPORTKLUB S;
Int16 S_DB;
SPORT MAX_LETSZAM;
Int16 OSSZ_LETSZAM, DIJAK_SZAMA, ELSO_DIJ;

void main_body() {
  SPORTKLUBOLVAS(S, S_DB);
  KIIR(S, S_DB);
  DIJAK_SZAMA = DIJAKSZAMA(S, S_DB);
  ELSO_DIJ = ELSODIJAKSZAMA(S, S_DB);
  OSSZ_LETSZAM = OSSZLETSZAM(S, S_DB);
  MAXLETSZAMKERES(S, S_DB, MAX_LETSZAM);
  MAXKIIR(MAX_LETSZAM);
  writeln();
  writeln() << "A dijak darabszáma: "_t << DIJAK_SZAMA;
  writeln() << "Első díjak száma: "_t << ELSO_DIJ;
  writeln() << "Össz létszám: "_t << OSSZ_LETSZAM;
  readln();
}
