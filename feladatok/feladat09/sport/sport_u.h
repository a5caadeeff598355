// The sections of a sports club and the seven routines that read, count and list them. The
// module serves two programs, clubsections and clubsections2, which word two of the routines'
// texts differently: each program defines those two texts itself.
#pragma once
#include "rt.h"

namespace sport_u {

struct SPORT {
  rt::String SPORTAG;
  rt::Int16 LETSZAM;
  rt::Int16 DIJ;  // above 0 a prize, 1 a first prize
};

using SPORTKLUB = rt::Array<SPORT, 1, 10>;

// The count prompt of SPORTKLUBOLVAS and the column heading of MAXKIIR, as the program words
// them.
extern const rt::String SZAKOSZTALYOK_SZAMA;
extern const rt::String MAX_FEJLEC;

void SPORTKLUBOLVAS(SPORTKLUB& SP, rt::Int16& N);
rt::Int16 ELSODIJAKSZAMA(SPORTKLUB SP, rt::Int16 N);
rt::Int16 OSSZLETSZAM(SPORTKLUB SP, rt::Int16 N);
rt::Int16 DIJAKSZAMA(SPORTKLUB SP, rt::Int16 N);
void MAXLETSZAMKERES(SPORTKLUB SP, rt::Int16 N, SPORT& MAXLETSZAM);
void KIIR(SPORTKLUB SP, rt::Int16 N);
void MAXKIIR(SPORT MP);

}  // namespace sport_u
