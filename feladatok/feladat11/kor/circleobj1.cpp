// Area and circumference of two static circle objects: one of a typed radius, one of radius 1.
#include "korszamol.h"
#include "rt.h"

using namespace rt;

// Plain methods only: no method table, an instance is its three reals, kept protected.
struct KOR : protected KORSZAMOL {
  void INIT(Real R0);
  using KORSZAMOL::KERULET;
  using KORSZAMOL::TERULET;
};

// TER and KER are left as they are: zero from the start.
void KOR::INIT(Real R0) { R = R0; }

KOR K1, K2;
Real SUG;

void main_body() {
  write() << "Kör sugara: "_t;
  readln(SUG);
  K1.INIT(SUG);
  writeln() << "Terület : "_t << w(K1.TERULET(), 5, 2);
  writeln() << "Kerület : "_t << w(K1.KERULET(), 5, 2);
  writeln();
  K2.INIT(1);
  writeln() << "Terület : "_t << w(K2.TERULET(), 5, 2);
  writeln() << "Kerület : "_t << w(K2.KERULET(), 5, 2);
  readln();
}
