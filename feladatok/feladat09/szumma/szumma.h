// The array of numbers and the routines that read it and compute its sum and average.
#pragma once
#include "rt.h"

using TOMB = rt::Array<rt::Real, 1, 50>;

void OLVAS(TOMB& X, rt::Int16& DB);
void SZAMOL(TOMB X, rt::Int16 DB, rt::Real& ATLAG, rt::Real& OSSZ);
rt::Real OSSZEG(TOMB X, rt::Int16 DB);
rt::Real FATLAG(TOMB X, rt::Int16 DB);
