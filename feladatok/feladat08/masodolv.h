// The coefficient reading of the two quadratic-equation programs built from procedures.
#pragma once
#include "rt.h"

// Writes the title and reads A, B and C, each from its own line.
void OLVAS(rt::Real& A, rt::Real& B, rt::Real& C);
