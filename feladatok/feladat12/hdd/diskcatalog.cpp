// A menu that keeps a catalogue of hard disks in "hdd.TXT": writes it, loads and lists it, and
// names the largest capacity of the table loaded.
#include "rt.h"

using namespace rt;

struct HDD {
  Str<10> AZONOSITO;
  Int16 KAPACITAS;
};

using BOLT = Array<HDD, 1, 20>;

BOLT KESZLET;
Int16 DB;
bool VAN;
String MSTR;
Int16 M;
Int16 MHIBA;
Int16 MAXKAPACITAS;
TextFile FX;

void HDDIR(TextFile& F) {
  HDD H;
  Int16 I, N;
  write() << "Hard diszkek száma : "_t;
  readln(N);
  bind(F, "hdd.TXT"_t);
  create(F);
  for_to(I, 1, N, [&] {
    writeln();
    write() << "Azonosító: "_t;
    readln(H.AZONOSITO);
    write() << "Kapacitás : "_t;
    readln(H.KAPACITAS);
    writeln(F) << w(H.KAPACITAS, 4) << ' ' << H.AZONOSITO;
  });
  close(F);
}

// The identifier comes back as the ten bytes after the capacity, its separating blank included.
void HDDOLVAS(TextFile& F, BOLT& X, Int16& N) {
  bind(F, "hdd.TXT"_t);
  open_read(F);
  N = 0;
  writeln() << "  Azonosító   Kapacitás"_t;
  writeln() << "------------------------"_t;
  while (!eof(F)) {
    N = N + 1;
    read(F, X[N].KAPACITAS);
    read(F, X[N].AZONOSITO);
    readln(F);
    writeln() << w(X[N].AZONOSITO, 10) << w(X[N].KAPACITAS, 10);
  }
  close(F);
}

// A table that holds no disk has 0 as its largest capacity, whatever an earlier load left in
// its first place.
Int16 MAXKAP(BOLT X, Int16 N) {
  Int16 I, NS;
  if (N >= 1)
    NS = X[1].KAPACITAS;
  else
    NS = 0;
  for_to(I, 2, N, [&] {
    if (X[I].KAPACITAS > NS) NS = X[I].KAPACITAS;
  });
  return NS;
}

void main_body() {
  VAN = false;
  do {
    writeln() << "1. Adatok megadása"_t;
    writeln() << "2. Adatok beolvasása"_t;
    writeln() << "3. Max kapacitás keresése"_t;
    writeln() << "4. Kilépés"_t;
    writeln();
    write() << "Menü: "_t;
    readln(MSTR);
    text_to_number(MSTR, M, MHIBA);
    switch (M) {
      case 1:
        writeln() << "Adatok adatállományba írása"_t;
        HDDIR(FX);
        VAN = false;
        break;
      case 2:
        writeln() << "Adatok beolvasasa fájlból"_t;
        HDDOLVAS(FX, KESZLET, DB);
        VAN = true;
        break;
      case 3:
        if (VAN) {
          MAXKAPACITAS = MAXKAP(KESZLET, DB);
          writeln() << "A legnagyobb kapacitás: "_t << MAXKAPACITAS;
        } else
          writeln() << "Kérem az adatbázist beolvasni!"_t;
        break;
    }
    writeln();
    writeln() << "<Enter> "_t;
    readln();
  } while (M != 4);
}
