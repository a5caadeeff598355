// Heap blocks reached through typed pointers, and object instances with their method tables.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

#include "errors.h"

namespace rt {

// Takes a heap block of n bytes (203 when the heap is exhausted).
void* heap_take(std::size_t n);
// Gives a block back; a pointer that is not a heap block stops with 204.
void heap_give_back(void* p);
// Whether p is a heap block not yet given back.
bool heap_owns(const void* p);
// The number of blocks taken and not yet given back.
std::size_t heap_blocks_in_use();

// A new heap variable of type T (its members start as T's defaults).
template <class T>
T* new_block() {
  return new (heap_take(sizeof(T))) T();
}
// Gives the variable back; the pointer keeps its old value, which no longer leads anywhere.
template <class T>
void dispose(T* p) {
  if (!heap_owns(p)) run_error(err_invalid_pointer);
  p->~T();
  heap_give_back(p);
}

// The variable a pointer leads to; a null pointer stops with 216 before any memory is touched.
template <class T>
T& deref(T* p) {
  if (!p) run_error(err_access_violation);
  return *p;
}

// ---- Objects ----
// A method table: the instance size, its negation, the ancestor's table, the virtual methods in
// slot order and a closing 0.
struct MethodTable {
  std::int32_t size;
  std::int32_t neg_size;
  const MethodTable* parent;
  void* const* slots;  // the virtual methods, closed by a null entry
};

// The closing 0 alone: the slots of a table without virtual methods.
inline constexpr void* const no_virtual_methods[] = {nullptr};

// The table of type T: the size comes from the type itself, so that the size and its negation
// always match the instances that construct() places in the block.
template <class T>
constexpr MethodTable method_table(const MethodTable* parent = nullptr,
                                   void* const* slots = no_virtual_methods) {
  return {static_cast<std::int32_t>(sizeof(T)), -static_cast<std::int32_t>(sizeof(T)), parent,
          slots};
}

// A slot entry: a virtual method is a plain function that takes the instance.
template <class Fn>
void* method_slot(Fn* fn) {
  return reinterpret_cast<void*>(fn);
}

// The link from an instance to its table, placed after the fields of the first type in the
// line that has a constructor, a destructor or a virtual method.
using ObjectLink = const MethodTable*;

// 210 when the link is 0, the table's size is 0, or size and negated size do not sum to 0.
void check_object(ObjectLink link);

// Allocation with a constructor: a zero-filled block of the size in T's own table (`T::table`),
// linked to that table; then the constructor's body runs on it.
template <class T, class Body>
T* construct(Body body) {
  const MethodTable& table = T::table;
  void* block = heap_take(static_cast<std::size_t>(table.size));
  T* self = new (block) T();
  self->link = &table;
  body(self);
  return self;
}

// Release with a destructor: the checks, the destructor's body, then the block goes back.
template <class T, class Body>
void destroy(T* self, Body body) {
  if (!self) run_error(err_object_not_initialised);
  check_object(self->link);
  body(self);
  if (self->link) {
    check_object(self->link);
    self->link = nullptr;
    self->~T();
    heap_give_back(self);
  }
}

// The virtual method in slot n of the instance's table, after the object check.
template <class Fn, class T>
Fn virtual_method(const T* self, int slot) {
  if (!self) run_error(err_object_not_initialised);
  check_object(self->link);
  return reinterpret_cast<Fn>(self->link->slots[slot]);
}

}  // namespace rt
