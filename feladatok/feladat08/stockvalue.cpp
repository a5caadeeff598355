// Reads the goods of a store room, lists them, and reports the total quantity and the total
// value, each computed by a routine that takes the whole array by value.
#include "rt.h"

using namespace rt;

struct ARU {
  Str<12> AZONOSITO;
  Int16 DB;
  Real AR;
};

using RAKTAR = Array<ARU, 1, 20>;

RAKTAR R;
Int16 R_DB;
Int16 OSSZ_DB;
Real OSSZ_AR;

void RAKTAROLVAS(RAKTAR& RT, Int16& N) {
  Int16 I;
  write() << "Az áruk darabszáma: "_t;
  readln(N);
  writeln() << "Az áruk adatai"_t;
  for_to(I, 1, N, [&] {
    write() << "azonosító : "_t;
    readln(RT[I].AZONOSITO);
    write() << "darabszáma: "_t;
    readln(RT[I].DB);
    write() << "ára       : "_t;
    readln(RT[I].AR);
    writeln();
  });
}

void KIIR(RAKTAR RT, Int16 N) {
  Int16 I;
  writeln();
  writeln() << "A raktár adatainak megjelenítése"_t;
  writeln();
  writeln() << "  Azonosító     Db        Ár  "_t;
  writeln() << "------------------------------"_t;
  for_to(I, 1, N,
         [&] { writeln() << w(RT[I].AZONOSITO, 12) << w(RT[I].DB, 6) << w(RT[I].AR, 12, 1); });
}

Int16 DBSZAMOL(RAKTAR RT, Int16 N) {
  Int16 I;
  Int16 OSSZDB = 0;
  for_to(I, 1, N, [&] { OSSZDB = OSSZDB + RT[I].DB; });
  return OSSZDB;
}

void RAKTARERTEK(RAKTAR RT, Int16 N, Real& OSSZERTEK) {
  Int16 I;
  OSSZERTEK = 0;
  for_to(I, 1, N, [&] { OSSZERTEK = OSSZERTEK + RT[I].DB * RT[I].AR; });
}

void main_body() {
  RAKTAROLVAS(R, R_DB);
  KIIR(R, R_DB);
  OSSZ_DB = DBSZAMOL(R, R_DB);
  RAKTARERTEK(R, R_DB, OSSZ_AR);
  writeln();
  writeln() << "A raktár áruinak össz darabszáma: "_t << OSSZ_DB;
  writeln() << "A raktár áruinak összértéke     : "_t << w(OSSZ_AR, 6, 2);
  readln();
}
