// The pupil types and the routines that read, sort and list a class of pupils.
#pragma once
#include "rt.h"

using STR20 = rt::Str<20>;

struct TANULO {
  STR20 NEV;
  rt::Int16 KORA;  // year of birth
};

using TANULOK = rt::Array<TANULO, 1, 20>;

void OLVAS(rt::Int16& M, TANULOK& T);
void ABCRENDEZ(rt::Int16 M, TANULOK& T);
void ABCKORA(rt::Int16 M, TANULOK& T);
void KIIR(rt::Int16 M, TANULOK T);
