/*
 * Wraps `malloc` and `free`, asking for at least 1 byte because `malloc(0)` may return null.
 */
#include "standin/runner/heap.h"

#include <algorithm>
#include <cstdlib>

namespace studies::standin {

void* TakeBlock(std::size_t size) { return std::malloc(std::max<std::size_t>(size, 1)); }
void GiveBlockBack(void* block) { std::free(block); }

}  // namespace studies::standin
