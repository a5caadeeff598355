#include "partip.h"

void read(FILE_TIP& f, PARTIP& rec) {
  PARKEP kep;
  rt::read(f, kep);
  // Through their views, so that a length byte above 20 is cut to 20.
  rec.FIU = kep.FIU.view();
  rec.LANY = kep.LANY.view();
  rec.FIU_KORA = kep.FIU_KORA;
  rec.KOVETKEZO = nullptr;
  rec.ELOZO = nullptr;
}

void write(FILE_TIP& f, const PARTIP& rec) {
  // Built from zeros, so the file never carries an earlier pair's letters.
  PARKEP kep{};
  // Through their views: a whole-record copy would bring the bytes past the lengths along.
  kep.FIU = rec.FIU.view();
  kep.LANY = rec.LANY.view();
  kep.FIU_KORA = rec.FIU_KORA;
  rt::write(f, kep);
}
