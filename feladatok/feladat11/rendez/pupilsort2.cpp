// Reads up to 20 pupils into heap objects held by a heap school-class object and lists them as
// typed, sorted by name and sorted by year of birth (youngest first); the destructor gives
// everything back.
#include "rt.h"

using namespace rt;

using STR20 = Str<20>;

struct TANULO {
  // The constructor's body: construct() has already taken, zeroed and linked the instance.
  void INIT(STR20 NEV0, Int16 KORA0);

  static const MethodTable table;

 protected:
  STR20 NEV;
  Int16 KORA;

 public:
  ObjectLink link;
  friend struct OSZTALY;
};

using PTANULO = TANULO*;

struct OSZTALY {
  // The constructor's body runs the reading dialogue.
  void INIT();
  // The destructor's body gives back the pupils; destroy() then gives back the class.
  void DONE();
  void ABC_RENDEZ();
  void KORA_RENDEZ();
  void KIIR();

  static const MethodTable table;

 protected:
  Array<PTANULO, 1, 20> T;
  Int16 DB;

 public:
  ObjectLink link;
};

using POSZTALY = OSZTALY*;

// A constructor gives each type a table: no ancestor, no virtual method.
const MethodTable TANULO::table = method_table<TANULO>();
const MethodTable OSZTALY::table = method_table<OSZTALY>();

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
    T[I] = construct<TANULO>([&](TANULO* self) { self->INIT(NEV0, KORA0); });
  });
}

void OSZTALY::DONE() {
  Int16 I;
  for_to(I, 1, DB, [&] { dispose(T[I]); });
}

// The pupils exchange their names and years; the pointers stay where they are. The loop bound
// DB - 1 is stored as a 16-bit value: a count of -32768 stops here (201).
void OSZTALY::ABC_RENDEZ() {
  Int16 I, J;
  STR20 S;
  Int16 K;
  for_to(I, 1, Int16(DB - 1), [&] {
    for_to(J, I + 1, DB, [&] {
      if (T[I]->NEV > T[J]->NEV) {
        S = T[I]->NEV;
        K = T[I]->KORA;
        T[I]->NEV = T[J]->NEV;
        T[I]->KORA = T[J]->KORA;
        T[J]->NEV = S;
        T[J]->KORA = K;
      }
    });
  });
}

void OSZTALY::KORA_RENDEZ() {
  Int16 I, J;
  STR20 S;
  Int16 K;
  for_to(I, 1, Int16(DB - 1), [&] {
    for_to(J, I + 1, DB, [&] {
      if (T[I]->KORA < T[J]->KORA) {
        S = T[I]->NEV;
        K = T[I]->KORA;
        T[I]->NEV = T[J]->NEV;
        T[I]->KORA = T[J]->KORA;
        T[J]->NEV = S;
        T[J]->KORA = K;
      }
    });
  });
}

// The name padded to 20 columns (a blank at least), then the year.
void OSZTALY::KIIR() {
  Int16 I, N;
  for_to(I, 1, DB, [&] {
    N = length(T[I]->NEV);
    writeln() << T[I]->NEV << w(' ', 20 - N) << w(T[I]->KORA, 3);
  });
}

POSZTALY PEVF;

void main_body() {
  PEVF = construct<OSZTALY>([](OSZTALY* self) { self->INIT(); });
  writeln();
  writeln() << "Alapadatok"_t;
  PEVF->KIIR();
  PEVF->ABC_RENDEZ();
  writeln();
  writeln() << "Név szerint rendezett adatok"_t;
  PEVF->KIIR();
  writeln();
  PEVF->KORA_RENDEZ();
  writeln() << "Születési év szerint rendezett adatok"_t;
  PEVF->KIIR();
  destroy(PEVF, [](OSZTALY* self) { self->DONE(); });
  readln();
}
