// The heap array of 16-bit integers and its reading, shared by ptrarrstats1 and ptrarrstats2.
#pragma once
#include "rt.h"

using TOMB = rt::Array<rt::Int16, 1, 30>;
using PTOMB = TOMB*;
using PINTEGER = rt::Int16*;

// Reads the count into N, takes a new array into X and reads elements 1 to N into it.
void OLVAS(PTOMB& X, rt::Int16& N);
