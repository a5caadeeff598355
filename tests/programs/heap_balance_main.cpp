// The entry point of a heap-checked build of a program: as the ordinary one, but at the main
// body's normal end every heap block taken since the start must have been given back. Blocks
// left over are reported on standard output and end the run with exit code 1, which no dialogue
// expects, so the program's own dialogue cases show the balance.
#include <cstddef>

#include "heap.h"
#include "start.h"
#include "textfile.h"

using namespace rt;

int main() {
  start(__builtin_frame_address(0));
  const std::size_t before = heap_blocks_in_use();
  main_body();
  const std::size_t left = heap_blocks_in_use() - before;
  if (left != 0) {
    writeln() << "heap blocks not given back: "_t << static_cast<UncheckedInt64>(left);
    halt(1);
  }
  halt(0);
}
