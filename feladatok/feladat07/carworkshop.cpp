// Reads the cars of a repair shop and reports the dearest repair, the oldest and newest year of
// manufacture, and the total repair and inspection costs.
#include "rt.h"

using namespace rt;

// Holds one car's data as typed; SZERVIZ stores up to 12 of them. The program first fills elements
// 1 to AUTO_DB, then makes a single pass that updates the extremes and both totals together, and
// prints them last. The results start from the first car, so at least one must have been read.
struct AUTO {
  Str<15> TIPUS;
  Int16 GYARTASIEV;
  Str<7> RENDSZAM;
  Real JAVITAS_ARA;
  Real VIZSGAKOLTSEG;
};
using MUHELY = Array<AUTO, 1, 12>;

MUHELY SZERVIZ;
Int16 AUTO_DB, I;
// A whole record, not just the cost, so that the report can also print the type of the dearest
// car.
AUTO LEGNAGYOBB_JAVKOLTSEG;
Int16 LEGREGEBBI_KOCSI, LEGFIATALABB_KOCSI;
Real OSSZ_JAVITASIAR, OSSZ_VIZSGAKOLTSEG;

void main_body() {
  do {
    write() << "Autók száma: "_t;
    readln(AUTO_DB);
  } while (!(AUTO_DB >= 1 && AUTO_DB <= 12));
  for_to(I, 1, AUTO_DB, [&] {
    writeln();
    write() << "Autó típusa  : "_t;
    readln(SZERVIZ[I].TIPUS);
    write() << "Gyártási éve : "_t;
    readln(SZERVIZ[I].GYARTASIEV);
    write() << "Rendszáma    : "_t;
    readln(SZERVIZ[I].RENDSZAM);
    write() << "Javítás ára  : "_t;
    readln(SZERVIZ[I].JAVITAS_ARA);
    write() << "Vizsgaköltség: "_t;
    readln(SZERVIZ[I].VIZSGAKOLTSEG);
  });
  // Car 1 is already in both totals here, so the loop starts at 2; starting at 1 would count it
  // twice.
  LEGNAGYOBB_JAVKOLTSEG = SZERVIZ[1];
  OSSZ_VIZSGAKOLTSEG = SZERVIZ[1].VIZSGAKOLTSEG;
  LEGREGEBBI_KOCSI = SZERVIZ[1].GYARTASIEV;
  LEGFIATALABB_KOCSI = SZERVIZ[1].GYARTASIEV;
  OSSZ_JAVITASIAR = SZERVIZ[1].JAVITAS_ARA;
  for_to(I, 2, AUTO_DB, [&] {
    // Strictly greater keeps the earlier car on a tie: with repairs of 300, 500 and 500, the
    // second car is reported.
    if (SZERVIZ[I].JAVITAS_ARA > LEGNAGYOBB_JAVKOLTSEG.JAVITAS_ARA)
      LEGNAGYOBB_JAVKOLTSEG = SZERVIZ[I];
    // The oldest car has the smallest year.
    if (SZERVIZ[I].GYARTASIEV < LEGREGEBBI_KOCSI) LEGREGEBBI_KOCSI = SZERVIZ[I].GYARTASIEV;
    if (SZERVIZ[I].GYARTASIEV > LEGFIATALABB_KOCSI) LEGFIATALABB_KOCSI = SZERVIZ[I].GYARTASIEV;
    OSSZ_JAVITASIAR = OSSZ_JAVITASIAR + SZERVIZ[I].JAVITAS_ARA;
    OSSZ_VIZSGAKOLTSEG = OSSZ_VIZSGAKOLTSEG + SZERVIZ[I].VIZSGAKOLTSEG;
  });
  writeln();
  writeln() << "Legnagyobb javítási költség    : "_t << w(LEGNAGYOBB_JAVKOLTSEG.JAVITAS_ARA, 8, 1)
            << " neve: "_t << LEGNAGYOBB_JAVKOLTSEG.TIPUS;
  writeln() << "Legrégebbi kocsi gyártási éve  : "_t << LEGREGEBBI_KOCSI;
  writeln() << "Legfiatalabb kocsi gyártási éve: "_t << LEGFIATALABB_KOCSI;
  writeln() << "Össz javítási költség: "_t << w(OSSZ_JAVITASIAR, 8, 1);
  writeln() << "Össz vizsgaköltség   : "_t << w(OSSZ_VIZSGAKOLTSEG, 8, 1);
  readln();
}
