#include "rendezm.h"

using namespace rt;

void OLVAS(Int16& M, TANULOK& T) {
  Int16 I;
  write() << "A tanulók száma: "_t;
  readln(M);
  for_to(I, 1, M, [&] {
    writeln();
    write() << "Neve         : "_t;
    readln(T[I].NEV);
    write() << "Születési éve: "_t;
    readln(T[I].KORA);
  });
}

void ABCRENDEZ(Int16 M, TANULOK& T) {
  Int16 I, J;
  TANULO S;
  // The bound is a 16-bit store: a count of -32768 has none, and stops the program here.
  for_to(I, 1, Int16(M - 1), [&] {
    for_to(J, I + 1, M, [&] {
      if (T[I].NEV > T[J].NEV) {
        S = T[I];
        T[I] = T[J];
        T[J] = S;
      }
    });
  });
}

void ABCKORA(Int16 M, TANULOK& T) {
  Int16 I, J;
  TANULO S;
  // The bound is a 16-bit store: a count of -32768 has none, and stops the program here.
  for_to(I, 1, Int16(M - 1), [&] {
    for_to(J, I + 1, M, [&] {
      if (T[I].KORA > T[J].KORA) {
        S = T[I];
        T[I] = T[J];
        T[J] = S;
      }
    });
  });
}

void KIIR(Int16 M, TANULOK T) {
  Int16 I, K;
  for_to(I, 1, M, [&] {
    K = length(T[I].NEV);
    writeln() << T[I].NEV << w(' ', 20 - K) << w(T[I].KORA, 3);
  });
}
