// A sentence and its words, with the splitting into words and the counting of each word's
// letters. wordstats1 uses them on its sentence record; wordstats2's analyser object, whose data
// is the same record, has them as its methods SZO_BONT and STATISZTIKA.
#pragma once
#include "rt.h"

namespace szostat {

struct SZOTIP {
  rt::String SZO;
  rt::Int16 DB;      // length in characters
  rt::Int16 MGH_DB;  // vowels
  rt::Int16 MSH_DB;  // consonants
};

struct VIZSGAL {
  rt::String MONDAT;
  rt::Array<SZOTIP, 1, 50> SZAVAK;
  rt::Int16 SZO_DB;
};

// Every blank or full stop closes one word; what follows the last of them is no word.
void SZO_BONT(VIZSGAL& M);
// Each word's length and its vowels and consonants (unaccented letters only).
void STATISZTIKA(VIZSGAL& M);

}  // namespace szostat
