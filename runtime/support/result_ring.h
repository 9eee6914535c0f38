#pragma once

#include <array>
#include <cstdint>

namespace studies {

/// Ten cells for results that are handed out by address: each lasts until ten more have been.
template <class T>
class ResultRing {
 public:
  ResultRing() { Clear(); }

  void Clear() { counter = 0; }

  /// Cell 1, 2, ... 9, 0, 1 and so on.
  T* Next() {
    if (++counter == cells.size()) Clear();
    return &cells[counter];
  }

 private:
  std::uint64_t counter;
  std::array<T, 10> cells{};
};

}  // namespace studies
