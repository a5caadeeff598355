#include "heap.h"

#include <cstdlib>
#include <cstring>

namespace rt {

namespace {
// Every block carries a mark in front, so that giving back anything else is caught (204).
constexpr std::uint64_t block_mark = 0x4B4F4C4C454B4548u;  // "HEKELLOK"
struct alignas(16) Header {
  std::uint64_t mark;
  std::uint64_t size;
};
std::size_t blocks_in_use = 0;
}  // namespace

void* heap_take(std::size_t n) {
  auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + (n ? n : 1)));
  if (!h) run_error(err_heap_exhausted);
  h->mark = block_mark;
  h->size = n;
  std::memset(h + 1, 0, n);
  ++blocks_in_use;
  return h + 1;
}

void heap_give_back(void* p) {
  if (!p || reinterpret_cast<std::uintptr_t>(p) % alignof(Header) != 0)
    run_error(err_invalid_pointer);
  Header* h = static_cast<Header*>(p) - 1;
  if (h->mark != block_mark) run_error(err_invalid_pointer);
  h->mark = 0;
  std::free(h);
  --blocks_in_use;
}

std::size_t heap_blocks_in_use() { return blocks_in_use; }

void check_object(ObjectLink link) {
  if (!link || link->size == 0 || link->size + link->neg_size != 0)
    run_error(err_object_not_initialised);
}

}  // namespace rt
