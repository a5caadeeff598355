// Reads the passengers of a coach trip, lists them, and reports the lowest ticket price, the
// largest distance and how many travel to a city typed in. The table and the results are
// computed by routines that take the whole array by value.
#include "rt.h"

using namespace rt;

using ST11 = Str<11>;

struct UTAS {
  ST11 UTASNEV;
  ST11 VAROS;
  Int16 KM;
  Real JEGYAR;
};

using UTASOK = Array<UTAS, 1, 20>;

UTASOK U;
Int16 U_DB;
ST11 VAROS;
Int16 VAROSBA_UTAZOK_LETSZAMA;
Int16 MAX_KM;
Real MIN_JEGYAR;

void UTASOKOLVAS(UTASOK& UT, Int16& N) {
  Int16 I;
  write() << "Az utasok száma: "_t;
  readln(N);
  writeln() << "Az utasok adatai"_t;
  for_to(I, 1, N, [&] {
    write() << "utasnév     : "_t;
    readln(UT[I].UTASNEV);
    write() << "város       : "_t;
    readln(UT[I].VAROS);
    write() << "távolság(km): "_t;
    readln(UT[I].KM);
    write() << "jegy ára    : "_t;
    readln(UT[I].JEGYAR);
    writeln();
  });
}

void KIIR(UTASOK UT, Int16 N) {
  Int16 I;
  writeln();
  writeln() << "Az utasok adatainak megjelenítése"_t;
  writeln();
  writeln() << "    utasnév      város     km    jegyár "_t;
  writeln() << "-----------------------------------------"_t;
  for_to(I, 1, N, [&] {
    writeln() << w(UT[I].UTASNEV, 11) << w(UT[I].VAROS, 11) << w(UT[I].KM, 7)
              << w(UT[I].JEGYAR, 10, 1);
  });
}

Real MINJEGYAR(UTASOK UT, Int16 N) {
  Int16 I;
  Real AR = UT[1].JEGYAR;
  for_to(I, 2, N, [&] {
    if (UT[I].JEGYAR < AR) AR = UT[I].JEGYAR;
  });
  return AR;
}

void MAXKMKERES(UTASOK UT, Int16 N, Int16& MAXKM) {
  Int16 I;
  MAXKM = UT[1].KM;
  for_to(I, 2, N, [&] {
    if (UT[I].KM > MAXKM) MAXKM = UT[I].KM;
  });
}

Int16 VAROSBAUTAZOKLETSZAMA(UTASOK UT, Int16 N, ST11 VAROS) {
  Int16 I;
  Int16 LETSZAM = 0;
  for_to(I, 1, N, [&] {
    if (UT[I].VAROS == VAROS) LETSZAM = LETSZAM + 1;
  });
  return LETSZAM;
}

void main_body() {
  UTASOKOLVAS(U, U_DB);
  KIIR(U, U_DB);
  MIN_JEGYAR = MINJEGYAR(U, U_DB);
  MAXKMKERES(U, U_DB, MAX_KM);
  writeln();
  write() << "Város: "_t;
  readln(VAROS);
  VAROSBA_UTAZOK_LETSZAMA = VAROSBAUTAZOKLETSZAMA(U, U_DB, VAROS);
  writeln();
  writeln() << "A legalacsonyabb ár: "_t << w(MIN_JEGYAR, 6, 1);
  writeln() << "Legtávolabb város  : "_t << MAX_KM;
  writeln() << VAROS << "-ba utazok létszáma: "_t << VAROSBA_UTAZOK_LETSZAMA;
  readln();
}
