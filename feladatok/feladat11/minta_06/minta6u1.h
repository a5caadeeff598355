// The object type of step 5, unchanged: this step derives a descendant from it.
#pragma once
#include "../minta_05/minta5u.h"

namespace minta6u1 = minta5u;
