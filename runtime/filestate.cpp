/*
 * Sets the check switch and takes the pending code, both in io_state.
 */
#include "filestate.h"

#include "filecore.h"

namespace rt {

void io_checks(bool on) { io_state::checks_on = on; }

int io_result() {
  int n = io_state::pending;
  io_state::pending = 0;
  return n;
}

}  // namespace rt
