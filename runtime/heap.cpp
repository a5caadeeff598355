#include "heap.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace rt {

namespace {
// The blocks handed out and not yet given back: giving back anything else is caught (204)
// without touching memory that may not be ours.
std::unordered_set<void*>& live_blocks() {
  static std::unordered_set<void*> blocks;
  return blocks;
}
}  // namespace

void* heap_take(std::size_t n) {
  void* p = std::calloc(1, n ? n : 1);
  if (!p) run_error(err_heap_exhausted);
  live_blocks().insert(p);
  return p;
}

std::size_t heap_blocks_in_use() { return live_blocks().size(); }

bool heap_owns(const void* p) { return live_blocks().count(const_cast<void*>(p)) != 0; }

void heap_give_back(void* p) {
  if (live_blocks().erase(p) == 0) run_error(err_invalid_pointer);
  std::free(p);
}

void check_object(ObjectLink link) {
  if (!link || link->size == 0 || link->size + link->neg_size != 0)
    run_error(err_object_not_initialised);
}

}  // namespace rt
