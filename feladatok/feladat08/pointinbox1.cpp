// Reads up to 10 rectangles and a point, and lists every rectangle that contains the point.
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

void OLVAS_TEGLALAP(Int16& N, T_TOMB& Z) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(N);
  for_to(I, 1, N, [&] {
    // Each value is read first; the rectangle's index is tested when it is stored.
    writeln() << "A téglalap bel felső sarkának koordinátája"_t;
    write() << I << ". x: "_t;
    Z[I].X = readln_whole();
    write() << I << ". y: "_t;
    Z[I].Y = readln_whole();
    writeln() << "A téglalap két oldala"_t;
    write() << I << ". a: "_t;
    Z[I].A = readln_whole();
    write() << I << ". b: "_t;
    Z[I].B = readln_whole();
    writeln();
  });
}

void TARTALMAZ(Int16 X_KOORD, Int16 Y_KOORD, Int16 N, T_TOMB Z) {
  Int16 I;
  Int16 VAN = 0;
  writeln();
  writeln() << "Az alábbi téglalapok tartalmzzák a koordinátapontot."_t;
  writeln();
  for_to(I, 1, N, [&] {
    // The far edges are sums of whole numbers, which never leave their range.
    if (Z[I].X <= X_KOORD && X_KOORD <= Z[I].X + Z[I].A && Z[I].Y <= Y_KOORD &&
        Y_KOORD <= Z[I].Y + Z[I].B) {
      writeln() << w(I, 2) << ". téglalap tartalmazza:"_t;
      writeln() << "A téglalap adatai:"_t;
      writeln() << "X koord: "_t << Z[I].X;
      writeln() << "Y koord: "_t << Z[I].Y;
      writeln() << " szélessége: "_t << Z[I].A;
      writeln() << " magassága : "_t << Z[I].B;
      writeln();
      VAN = 1;
    }
  });
  if (VAN == 0)
    writeln() << "Egy téglalap sincs"_t
              << " amely tartalmazná a koordinátapontot!"_t;
}

void main_body() {
  OLVAS_TEGLALAP(M, W);
  write() << "A pont x koordinátája: "_t;
  readln(XKOORD);
  write() << "A pont y koordinátája: "_t;
  readln(YKOORD);
  TARTALMAZ(XKOORD, YKOORD, M, W);
  readln();
}
