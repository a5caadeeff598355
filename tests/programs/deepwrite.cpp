// A program that writes files as it goes down its calls, for signals and stops deep in the stack.
// It reads a depth and a width, creates "deep.txt" and "deep.dat", and at each level writes a
// line of the text file and a record of the typed file; depth 0 goes down until the stack is
// gone (202). Width 0 keeps each level's own frame small, so that the levels near the stack's
// end leave every amount of room, a few bytes apart; any other width makes each level keep four
// kilobytes, so that the stack is gone within a few levels. At its end it writes how many levels
// it came back up.
#include "rt.h"

using namespace rt;

struct SZINT {
  Int32 SZAM;
  Str<255> JEL;
};

TextFile T;
FileOf<SZINT> R;
Int32 N, SZELES, VISSZA;

// A line is 19 bytes, so that a buffer written out may end inside one. Each level's line is begun
// by the level above it: whatever stops the program inside a level finds half a line in the
// buffer, and the level's record is written while it stands there.
void KEZD(Int32 K) { write(T) << "szint "_t << static_cast<Char>(ord("A"_c) + mod(K, 26)); }

// The record is made in a routine of its own, below the rest of the level: writing it is the
// deepest a level goes, and the stack runs out there.
[[gnu::noinline]] void TAROL(Int32 K) {
  SZINT REC;
  REC.SZAM = K;
  REC.JEL = "melyseg"_t;
  write(R, REC);
}

[[gnu::noinline]] bool KIIR(Int32 K) {
  TAROL(K);
  writeln(T) << " / melyseg"_t;
  if (K == N) return false;
  KEZD(K + 1);
  return true;
}

// Ends at level N, which 0 never is; the count after the call keeps each level's frame.
[[gnu::noinline]] void LEVEL(Int32 K) {
  if (!KIIR(K)) return;
  LEVEL(K + 1);
  VISSZA = VISSZA + 1;
}

// The same with four kilobytes of the level's own: it marks its level there and counts itself
// after the call only when the mark stands where the count so far points, which no compiler can
// know beforehand, so that the array stays in the frame.
[[gnu::noinline]] void WIDE_LEVEL(Int32 K) {
  Array<Char, 1, 4096> HELY;
  HELY[mod(K, 4096) + 1] = 'x';
  if (!KIIR(K)) return;
  WIDE_LEVEL(K + 1);
  if (HELY[mod(VISSZA, 4096) + 1] == 'x') VISSZA = VISSZA + 1;
}

void main_body() {
  readln(N);
  readln(SZELES);
  bind(T, "deep.txt"_t);
  create(T);
  bind(R, "deep.dat"_t);
  create(R);
  KEZD(1);
  if (SZELES == 0)
    LEVEL(1);
  else
    WIDE_LEVEL(1);
  close(T);
  close(R);
  writeln() << VISSZA;
}
