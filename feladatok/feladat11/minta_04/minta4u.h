// The object type of step 3, unchanged; this step only places its instance on the heap.
#pragma once
#include "../minta_03/minta3u.h"

namespace minta4u = minta3u;
