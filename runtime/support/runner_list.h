#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "runtime/host/runner.h"

namespace studies {

/// A growable array of plain values. Unlike `std::vector` it leaves its errors, as well as its
/// memory, to the runner library, so that a study never throws or catches.
template <class T>
class RunnerList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  RunnerList() = default;
  RunnerList(const RunnerList&) = delete;
  RunnerList& operator=(const RunnerList&) = delete;
  ~RunnerList() { FreeItems(); }

  /// Leaves the list as it was when it fails.
  void Append(T item) {
    if (count == capacity) Reserve(std::max<std::size_t>(2 * capacity, kFirstCapacity));
    std::construct_at(items + count++, item);
  }

  void Reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    if (wanted > PTRDIFF_MAX / sizeof(T)) _EL_Xlen();
    T* grown = static_cast<T*>(_EL_malloc(wanted * sizeof(T)));
    std::uninitialized_copy_n(items, count, grown);
    FreeItems();
    items = grown;
    capacity = wanted;
  }

  const T& At(std::size_t index) const {
    if (index >= count) _EL_Xran();
    return items[index];
  }

  std::size_t Count() const { return count; }
  const T* begin() const { return items; }
  const T* end() const { return items + count; }

 private:
  static constexpr std::size_t kFirstCapacity = 4;

  void FreeItems() {
    if (items != nullptr) _EL_free(items);
  }

  T* items = nullptr;
  std::size_t count = 0;
  std::size_t capacity = 0;
};

}  // namespace studies
