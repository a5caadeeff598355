// Reads up to 40 numbers into a record with their count, sum and average, writes the average
// and the sum, and tells whether the numbers form an arithmetic sequence.
#include "rt.h"

using namespace rt;

using TOMB = Array<Real, 1, 40>;

struct STAT {
  TOMB X;
  Int16 DB;
  Real OSSZEG;
  Real ATLAG;
  bool SZAMTANI_SOROZAT;
};

STAT T;
Real XOSSZEG;

void TOMBOLVAS(STAT& ST) {
  Int16 I;
  write() << "Elemek száma: "_t;
  readln(ST.DB);
  for_to(I, 1, ST.DB, [&] {
    write() << w(I, 2) << ". elem: "_t;
    // The number is read first; its index is tested when it is stored.
    ST.X[I] = readln_real();
  });
}

// Also keeps the flag in the record.
bool VIZSGAL(STAT& ST) {
  Int16 I;
  Real DX = ST.X[2] - ST.X[1];
  ST.SZAMTANI_SOROZAT = true;
  // The differences of the stored values are compared exactly, unrounded, with the first one.
  I = 3;
  while (I <= ST.DB && ST.SZAMTANI_SOROZAT) {
    if (ST.X[I] - ST.X[I - 1] != DX) ST.SZAMTANI_SOROZAT = false;
    I = I + 1;
  }
  return ST.SZAMTANI_SOROZAT;
}

// Also stores the sum in the record.
Real STOSSZEG(STAT& ST) {
  Int16 I;
  ST.OSSZEG = 0;
  for_to(I, 1, ST.DB, [&] { ST.OSSZEG = ST.OSSZEG + ST.X[I]; });
  return ST.OSSZEG;
}

void STATLAG(STAT& ST) { ST.ATLAG = STOSSZEG(ST) / ST.DB; }

void main_body() {
  TOMBOLVAS(T);
  XOSSZEG = STOSSZEG(T);
  STATLAG(T);
  writeln() << "Átlag : "_t << w(T.ATLAG, 8, 2);
  writeln() << "Összeg: "_t << w(XOSSZEG, 8, 2);
  if (VIZSGAL(T))
    writeln() << "számtani sorozat"_t;
  else
    writeln() << "nem számtani sorozat"_t;
  readln();
}
