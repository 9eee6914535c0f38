#include "tests/support/counting_heap.h"

#include <cstdlib>
#include <cstring>

#include "standin/runner/heap.h"

namespace studies {
namespace {

test::Heap heap;

}  // namespace

test::Heap* test::TestHeap() { return &heap; }

void* standin::TakeBlock(std::size_t size) {
  constexpr int kRubbish = 0xA5;  // Shows up a member that nothing initialises.
  if (++heap.requests == heap.failing) return nullptr;
  ++heap.live;
  return std::memset(std::malloc(size), kRubbish, size);
}

void standin::GiveBlockBack(void* block) {
  if (block != nullptr) --heap.live;
  std::free(block);
}

}  // namespace studies
