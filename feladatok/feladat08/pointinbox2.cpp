// Reads up to 10 rectangles and a point, and names the rectangle containing the point whose
// corner lies nearest to it.
#include "rt.h"

using namespace rt;

struct TEGLALAP {
  Int16 X, Y;  // the corner
  Int16 A, B;  // the sides along x and along y
};

using T_TOMB = Array<TEGLALAP, 1, 10>;

T_TOMB W;
Int16 M;
Int16 XKOORD, YKOORD;
Int16 J;
Real TAVOLSAG;

void OLVAS_TEGLALAP(Int16& N, T_TOMB& Z) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    // Each value is read first; the rectangle's index is tested when it is stored.
    writeln() << w(I, 2) << ". téglalap"_t;
    write() << "  x: "_t;
    Z[I].X = readln_whole();
    write() << "  y: "_t;
    Z[I].Y = readln_whole();
    write() << "  a: "_t;
    Z[I].A = readln_whole();
    write() << "  b: "_t;
    Z[I].B = readln_whole();
    writeln();
  });
}

// Leaves -1.0 and -1 when no rectangle contains the point.
void TARTALMAZ(Int16 X_KOORD, Int16 Y_KOORD, Int16 N, T_TOMB Z, Real& TAVMIN, Int16& INDEX) {
  Int16 I;
  Real TAV;
  TAVMIN = -1.0L;
  INDEX = -1;
  for_to(I, 1, N, [&] {
    if (Z[I].X <= X_KOORD && X_KOORD <= Z[I].X + Z[I].A && Z[I].Y <= Y_KOORD &&
        Y_KOORD <= Z[I].Y + Z[I].B) {
      // Inside the rectangle both differences lie in 0..32767: no square and no sum wraps.
      TAV = sqrt(UncheckedInt64{sqr32(X_KOORD - Z[I].X)} + sqr32(Y_KOORD - Z[I].Y));
      if (TAVMIN == -1.0L) {
        TAVMIN = TAV;
        INDEX = I;
      }
      if (TAVMIN > TAV) {
        TAVMIN = TAV;
        INDEX = I;
      }
    }
  });
}

void main_body() {
  OLVAS_TEGLALAP(M, W);
  write() << "A pont x koordinátája: "_t;
  readln(XKOORD);
  write() << "A pont y koordinátája: "_t;
  readln(YKOORD);
  TARTALMAZ(XKOORD, YKOORD, M, W, TAVOLSAG, J);
  writeln();
  if (J == -1)
    writeln() << "Nincs belső pont."_t;
  else
    writeln() << w(J, 2) << ". téglalapnál van "_t
              << "a legkisebb távolság: "_t << w(TAVOLSAG, 6, 2);
  readln();
}
