// The entry point of every program: the runtime's start, the program's main body, the end.
#include "start.h"

int main() {
  rt::start(__builtin_frame_address(0));
  main_body();
  rt::halt(0);
}
