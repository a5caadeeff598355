// A program that stops deep in its calls, for the error report's calling levels: a number typed
// is handed down three routines to a 16-bit variable (40000 stops there with 201); 0 starts a
// recursion that runs until the stack is gone (202).
#include "rt.h"

using namespace rt;

Int32 N;
Int16 SHORT;

// Never inlined, and each with work left after its call, so that every routine stays a calling
// level of its own however the program is optimised.
[[gnu::noinline]] Int32 THREE(Int32 X) {
  SHORT = X;
  return SHORT;
}
[[gnu::noinline]] Int32 TWO(Int32 X) { return THREE(X) + 1; }
[[gnu::noinline]] Int32 ONE(Int32 X) { return TWO(X) + 1; }

// Ends at level N, which 0 never is; the write after the call keeps every level's frame.
[[gnu::noinline]] void DEEPER(Int32 LEVEL) {
  if (LEVEL == N) return;
  DEEPER(LEVEL + 1);
  write() << '.';
}

void main_body() {
  readln(N);
  if (N == 0)
    DEEPER(1);
  else
    writeln() << ONE(N);
}
