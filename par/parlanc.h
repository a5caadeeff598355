// Loads "par.dat" into a doubly linked list of heap pairs, in file order.
#pragma once
#include "partip.h"

void FILE_OLVAS(FILE_TIP& F, PARMUTTIP& ELSO, PARMUTTIP& UTOLSO);
