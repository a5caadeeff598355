// The name pair and its file "par.dat", shared by the pair programs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "rt.h"

using NEVTIP = rt::Str<20>;

struct PARTIP;
using PARMUTTIP = PARTIP*;

struct PARTIP {
  NEVTIP FIU;
  NEVTIP LANY;
  rt::Int16 FIU_KORA;
  PARMUTTIP KOVETKEZO;
  PARMUTTIP ELOZO;
};

// A pair as "par.dat" stores it: the record as laid out where a link took 32 bits.
struct PARKEP {
  NEVTIP FIU;
  NEVTIP LANY;
  rt::Int16 FIU_KORA;
  std::uint32_t KOVETKEZO;
  std::uint32_t ELOZO;
};
static_assert(sizeof(PARKEP) == 52);
static_assert(offsetof(PARKEP, LANY) == 21 && offsetof(PARKEP, FIU_KORA) == 42);
static_assert(offsetof(PARKEP, KOVETKEZO) == 44 && offsetof(PARKEP, ELOZO) == 48);

using FILE_TIP = rt::FileOf<PARKEP>;

// One pair from the file; its links come back as none, since the file's carry no meaning.
void read(FILE_TIP& f, PARTIP& rec);
// One pair to the file, with zeros past each name's length and in the links.
void write(FILE_TIP& f, const PARTIP& rec);
