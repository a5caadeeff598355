// The character file of the letter tallies and its writer.
#pragma once
#include "rt.h"

using FV = rt::FileOf<rt::Char>;

// Creates the file under FILENEV and stores in it the characters typed, line ends included, up
// to and including the first full stop.
void IR(FV& F, rt::String FILENEV);
