#pragma once

#include <cstddef>

// Where the runner's blocks come from. The tests link a heap that counts and can be made to fail.

namespace studies::standin {

/// Null when there is no memory.
void* TakeBlock(std::size_t size);
void GiveBlockBack(void* block);

}  // namespace studies::standin
