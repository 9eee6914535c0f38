#pragma once

#include <cstdint>

namespace studies::test {

/// The heap behind `_EL_malloc` in the tests, and so behind the stand-in's allocator too.
struct Heap {
  std::int64_t requests = 0;
  std::int64_t live = 0;
  std::int64_t failing = 0;

  /// Makes the nth request from now fail; 0 none.
  void FailRequest(std::int64_t nth) { failing = requests + nth; }
};

extern "C" Heap* TestHeap();

}  // namespace studies::test
