/*
 * Fills a table of club sections from typed input, then counts, totals, searches and prints it.
 * SPORTKLUBOLVAS has to run first, because it sets both the table and the count N to which the
 * other loops run. The counting routines take the table by value and leave the caller's unchanged.
 */
#include "sport_u.h"

namespace sport_u {
using namespace rt;

void SPORTKLUBOLVAS(SPORTKLUB& SP, Int16& N) {
  Int16 I;
  write() << SZAKOSZTALYOK_SZAMA;
  readln(N);
  writeln() << "A szakosztályok adatai"_t;
  for_to(I, 1, N, [&] {
    write() << "sportág : "_t;
    readln(SP[I].SPORTAG);
    write() << "létszám : "_t;
    readln(SP[I].LETSZAM);
    write() << "díj     : "_t;
    readln(SP[I].DIJ);
    writeln();
  });
}

Int16 ELSODIJAKSZAMA(SPORTKLUB SP, Int16 N) {
  Int16 I;
  Int16 DB = 0;
  for_to(I, 1, N, [&] {
    // DIJ is 1 whenever it is added, so the sum is a count: prizes 1, 3, 1 give 2.
    if (SP[I].DIJ == 1) DB = DB + SP[I].DIJ;
  });
  return DB;
}

Int16 OSSZLETSZAM(SPORTKLUB SP, Int16 N) {
  Int16 I;
  Int16 LETSZAMDB = 0;
  for_to(I, 1, N, [&] { LETSZAMDB = LETSZAMDB + SP[I].LETSZAM; });
  return LETSZAMDB;
}

Int16 DIJAKSZAMA(SPORTKLUB SP, Int16 N) {
  Int16 I;
  Int16 DB = 0;
  for_to(I, 1, N, [&] {
    if (SP[I].DIJ > 0) DB = DB + 1;
  });
  return DB;
}

void MAXLETSZAMKERES(SPORTKLUB SP, Int16 N, SPORT& MAXLETSZAM) {
  Int16 I;
  // The first section is the starting maximum and only a strictly larger one replaces it: of 12,
  // 20, 20 the second wins.
  MAXLETSZAM = SP[1];
  for_to(I, 2, N, [&] {
    if (SP[I].LETSZAM > MAXLETSZAM.LETSZAM) MAXLETSZAM = SP[I];
  });
}

void KIIR(SPORTKLUB SP, Int16 N) {
  Int16 I;
  writeln();
  writeln() << "A sportklub adatainak megjelenítése"_t;
  writeln();
  writeln() << "   Sportág   létszám   díj  "_t;
  writeln() << "-------------------------------"_t;
  for_to(I, 1, N,
         [&] { writeln() << w(SP[I].SPORTAG, 10) << w(SP[I].LETSZAM, 8) << w(SP[I].DIJ, 7); });
}

void MAXKIIR(SPORT MP) {
  writeln();
  writeln() << "A legnagyobb létszámú szakosztály adatainak megjelenítése"_t;
  writeln();
  writeln() << MAX_FEJLEC;
  writeln() << "-------------------------------"_t;
  writeln() << w(MP.SPORTAG, 10) << w(MP.LETSZAM, 8) << w(MP.DIJ, 7);
}

}  // namespace sport_u
