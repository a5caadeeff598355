// Reads up to 20 pupils into a static school-class object and lists them as typed, sorted by
// name and sorted by year of birth (youngest first).
#include "rt.h"

using namespace rt;

using STR20 = Str<20>;

struct TANULO {
  void INIT(STR20 NEV0, Int16 KORA0);

 protected:
  STR20 NEV;
  Int16 KORA;
  friend struct OSZTALY;
};

using TOMB = Array<TANULO, 1, 20>;

struct OSZTALY {
  void INIT();
  void ABC_RENDEZ();
  void KORA_RENDEZ();
  void KIIR();

 protected:
  TOMB T;
  Int16 DB;
};

void TANULO::INIT(STR20 NEV0, Int16 KORA0) {
  NEV = NEV0;
  KORA = KORA0;
}

// Any count up to 20 is taken; 0 and negative ones give an empty class.
void OSZTALY::INIT() {
  Int16 I;
  STR20 NEV0;
  Int16 KORA0;
  do {
    write() << "A tanulók száma: "_t;
    readln(DB);
  } while (DB > 20);
  for_to(I, 1, DB, [&] {
    write() << "Neve         : "_t;
    readln(NEV0);
    write() << "Születési éve: "_t;
    readln(KORA0);
    writeln();
    T[I].INIT(NEV0, KORA0);
  });
}

// The loop bound DB - 1 is stored as a 16-bit value: a count of -32768 stops here (201).
void OSZTALY::ABC_RENDEZ() {
  Int16 I, J;
  TANULO S;
  for_to(I, 1, Int16(DB - 1), [&] {
    for_to(J, I + 1, DB, [&] {
      if (T[I].NEV > T[J].NEV) {
        S = T[I];
        T[I] = T[J];
        T[J] = S;
      }
    });
  });
}

void OSZTALY::KORA_RENDEZ() {
  Int16 I, J;
  TANULO S;
  for_to(I, 1, Int16(DB - 1), [&] {
    for_to(J, I + 1, DB, [&] {
      if (T[I].KORA < T[J].KORA) {
        S = T[I];
        T[I] = T[J];
        T[J] = S;
      }
    });
  });
}

// The name padded to 20 columns (a blank at least), then the year.
void OSZTALY::KIIR() {
  Int16 I, N;
  for_to(I, 1, DB, [&] {
    N = length(T[I].NEV);
    writeln() << T[I].NEV << w(' ', 20 - N) << w(T[I].KORA, 3);
  });
}

OSZTALY EVF;

void main_body() {
  EVF.INIT();
  writeln();
  writeln() << "Alapadatok"_t;
  EVF.KIIR();
  EVF.ABC_RENDEZ();
  writeln();
  writeln() << "Név szerint rendezett adatok"_t;
  EVF.KIIR();
  writeln();
  EVF.KORA_RENDEZ();
  writeln() << "Születési év szerint rendezett adatok"_t;
  EVF.KIIR();
  readln();
}
