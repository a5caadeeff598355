// Decides whether a list of numbers is an arithmetic sequence and gives its difference.
#include "rt.h"

using namespace rt;

Array<Int16, 1, 10> TOMB;
Int16 N, I, DIFF;
bool SZAMTANI;

void main_body() {
  writeln() << "Elemek száma(2-10) "_t;
  do {
    write() << "Elemszám: "_t;
    readln(N);
  } while (N < 2 || N > 10);
  for_to(I, 1, N, [&] {
    write() << I << ". elem: "_t;
    readln(TOMB[I]);
  });
  SZAMTANI = true;
  DIFF = TOMB[2] - TOMB[1];
  // Every difference is compared, even after one has differed.
  for_to(I, 2, N - 1, [&] {
    if (TOMB[I + 1] - TOMB[I] != DIFF) SZAMTANI = false;
  });
  if (SZAMTANI) {
    writeln() << "A tömb elemei számtani sorozatot alkotnak."_t;
    writeln() << "A differencia: "_t << DIFF;
  } else
    writeln() << "A tömb elemei nem alkotnak számtani sorozatot."_t;
  readln();
}
