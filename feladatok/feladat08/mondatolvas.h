// The sentence reading of vowelstrip, which vowelvinsert shares.
#pragma once
#include "rt.h"

// Writes the prompt, reads a line of up to 255 characters into S and sets SDB to its length.
void MONDATOLVAS(rt::String& S, rt::Int16& SDB);
