#include "szostat.h"

namespace szostat {
using namespace rt;

void SZO_BONT(VIZSGAL& M) {
  Int16 I, J, K;
  J = 1;
  K = 0;
  // A word past the 50th (a character or a separator after the 50th separator) stops the
  // program at the index check of its slot.
  for_to(I, 1, length(M.MONDAT), [&] {
    if (M.MONDAT[I] != ' ' && M.MONDAT[I] != '.') {
      K = K + 1;
      M.SZAVAK[J].SZO[K] = M.MONDAT[I];
    }
    if (M.MONDAT[I] == ' ' || M.MONDAT[I] == '.') {
      M.SZAVAK[J].SZO.set_length(K);
      K = 0;
      J = J + 1;
    }
  });
  M.SZO_DB = J - 1;
}

void STATISZTIKA(VIZSGAL& M) {
  Int16 I, J, MA, MS;
  Set ABC, MGH, MSH, NABC, NMGH, NMSH;
  ABC = Set::range('a', 'z');
  NABC = Set::range('A', 'Z');
  MGH = {'a', 'e', 'i', 'o', 'u'};
  NMGH = {'A', 'E', 'I', 'O', 'U'};
  MSH = ABC - MGH;
  NMSH = NABC - NMGH;
  for_to(I, 1, M.SZO_DB, [&] {
    M.SZAVAK[I].DB = length(M.SZAVAK[I].SZO);
    MA = 0;
    MS = 0;
    for_to(J, 1, M.SZAVAK[I].DB, [&] {
      if (in(M.SZAVAK[I].SZO[J], MGH)) MA = MA + 1;
      if (in(M.SZAVAK[I].SZO[J], MSH)) MS = MS + 1;
      if (in(M.SZAVAK[I].SZO[J], NMGH)) MA = MA + 1;
      if (in(M.SZAVAK[I].SZO[J], NMSH)) MS = MS + 1;
    });
    M.SZAVAK[I].MGH_DB = MA;
    M.SZAVAK[I].MSH_DB = MS;
  });
}

}  // namespace szostat
