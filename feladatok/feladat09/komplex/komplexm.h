// The complex number and the routines that compute and print one operation on two of them.
#pragma once
#include "rt.h"

struct KOMPLEX {
  rt::Real RE;
  rt::Real IM;
};

void SZAMOL(KOMPLEX X, KOMPLEX Y, rt::Char MUV_JEL, KOMPLEX& ERED);
void KIIR(KOMPLEX X, KOMPLEX Y, rt::Char MUV_JEL, KOMPLEX ERED);
