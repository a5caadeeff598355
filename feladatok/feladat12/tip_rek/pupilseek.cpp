// Opens a typed file of pupil records whose name is asked and shows the records whose numbers
// are typed, as many as the file holds.
#include <cstddef>

#include "rt.h"

using namespace rt;

struct TANULO {
  Str<20> NEVE;
  Int16 KORA;
  Real SULYA;
};
// The file's 32-byte record: name 0-20, a byte unused, age 22-23, weight 24-31.
static_assert(sizeof(TANULO) == 32);
static_assert(offsetof(TANULO, KORA) == 22 && offsetof(TANULO, SULYA) == 24);

FileOf<TANULO> F;
TANULO TAN;
Str<12> FNEV;
Int32 H;
Int16 REC, I;

void main_body() {
  write() << "A fájl neve: "_t;
  readln(FNEV);
  bind(F, FNEV);
  io_checks(false);
  // An empty name would mean standard output, which holds no pupils.
  if (length(FNEV) > 0) open_existing(F);
  io_checks(true);
  if (length(FNEV) == 0 || io_result() != 0) {
    writeln() << "A fájl nem elérhető"_t;
    halt(1);
  }
  H = file_size(F);
  writeln() << "Össz rekord száma ( 0 - "_t << H - 1 << " )"_t;
  // The last record number is a 16-bit loop limit: a longer file stops here with 201.
  for_to(I, 0, Int16(H - 1), [&] {
    do {
      write() << "Rekord száma: "_t;
      readln(REC);
    } while (!(REC >= 0 && REC <= H - 1));
    seek(F, REC);
    read(F, TAN);
    writeln() << w(TAN.NEVE, 15) << w(TAN.KORA, 4) << w(TAN.SULYA, 8, 1);
  });
  close(F);
  readln();
}
