// Reads the employees of an office and reports the top salary, the least leave, the oldest and
// youngest age, and the total and mean salary.
#include "rt.h"

using namespace rt;

// Loads the employee records into IRODA, seeds each running result from the first record, and
// folds the remaining ones in with a single pass. The salary and leave results are whole records,
// so that the name can be printed beside the figure, while the ages are kept as bare numbers. The
// mean is taken from the finished total.
struct SZEMELY {
  Str<20> NEV;
  Int16 KORA;
  Str<20> LAKHELY;
  Real FIZETES;
  Int16 SZABADSAG;
};
using MUNKAHELY = Array<SZEMELY, 1, 25>;

MUNKAHELY IRODA;
Int16 LETSZAM, I;
SZEMELY LEGNAGYOBB_FIZETES, LEGKEVESEBB_SZABADSAG;
Int16 LEGIDOSEBB, LEGFIATALABB;
Real OSSZFIZETES, ATLAGFIZETES;

void main_body() {
  // Repeats until the count is 1 to 25: the upper bound is the array's size, and the lower one
  // guarantees a first record to seed from and a nonzero divisor.
  do {
    write() << "Alkalmazottak száma: "_t;
    readln(LETSZAM);
  } while (!(LETSZAM >= 1 && LETSZAM <= 25));
  for_to(I, 1, LETSZAM, [&] {
    writeln();
    write() << "Név      : "_t;
    readln(IRODA[I].NEV);
    write() << "Kora     : "_t;
    readln(IRODA[I].KORA);
    write() << "Lakhelye : "_t;
    readln(IRODA[I].LAKHELY);
    write() << "Fizetés  : "_t;
    readln(IRODA[I].FIZETES);
    write() << "Szabadság: "_t;
    readln(IRODA[I].SZABADSAG);
  });
  LEGNAGYOBB_FIZETES = IRODA[1];
  LEGKEVESEBB_SZABADSAG = IRODA[1];
  LEGIDOSEBB = IRODA[1].KORA;
  LEGFIATALABB = IRODA[1].KORA;
  // The total already includes the first salary, so the loop must start at 2 or that salary would
  // count twice.
  OSSZFIZETES = IRODA[1].FIZETES;
  for_to(I, 2, LETSZAM, [&] {
    // On equal salaries the earlier employee stays, and the same holds for equal leave.
    if (IRODA[I].FIZETES > LEGNAGYOBB_FIZETES.FIZETES) LEGNAGYOBB_FIZETES = IRODA[I];
    if (IRODA[I].SZABADSAG < LEGKEVESEBB_SZABADSAG.SZABADSAG) LEGKEVESEBB_SZABADSAG = IRODA[I];
    if (IRODA[I].KORA > LEGIDOSEBB) LEGIDOSEBB = IRODA[I].KORA;
    if (IRODA[I].KORA < LEGFIATALABB) LEGFIATALABB = IRODA[I].KORA;
    OSSZFIZETES = OSSZFIZETES + IRODA[I].FIZETES;
  });
  ATLAGFIZETES = OSSZFIZETES / LETSZAM;
  writeln();
  writeln() << "Legnagyobb fizetés: "_t << w(LEGNAGYOBB_FIZETES.FIZETES, 8, 1) << " neve: "_t
            << LEGNAGYOBB_FIZETES.NEV;
  writeln() << "Legkevesebb szabadság: "_t << LEGKEVESEBB_SZABADSAG.SZABADSAG << " neve: "_t
            << LEGKEVESEBB_SZABADSAG.NEV;
  writeln() << "Legidősebb  : "_t << LEGIDOSEBB;
  writeln() << "Legfiatalabb: "_t << LEGFIATALABB;
  writeln() << "Fizetések összege: "_t << w(OSSZFIZETES, 8, 1);
  writeln() << "Átlagfizetés     : "_t << w(ATLAGFIZETES, 8, 1);
  readln();
}
