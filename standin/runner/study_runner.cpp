/*
 * Serves the studies' requests for memory and turns their failures into standard exceptions, so
 * that callers of `_EL_malloc` never see a null block.
 */
#include <new>
#include <stdexcept>

#include "runtime/host/runner.h"
#include "standin/runner/heap.h"

void* _EL_malloc(std::size_t size) {
  void* block = studies::standin::TakeBlock(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void _EL_free(void* block) { studies::standin::GiveBlockBack(block); }

void _EL_Xlen() { throw std::length_error("a study's text or list would be too long"); }

void _EL_Xran() { throw std::out_of_range("a study used an index that is out of range"); }
