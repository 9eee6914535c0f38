#pragma once

#include <cstddef>
#include <cstring>

// What a host does that has never seen our headers.

namespace studies::test {

/// Calls the operation in that slot of the table at the head of `object`.
template <class Result = void, class... Arguments>
Result CallSlot(void* object, std::size_t slot, Arguments... arguments) {
  void** table = nullptr;
  std::memcpy(&table, object, sizeof table);
  return reinterpret_cast<Result (*)(void*, Arguments...)>(table[slot])(object, arguments...);
}

/// The descriptor of a value: the word after it.
inline void* DescriptorAfter(void* value) { return static_cast<void**>(value) + 1; }

}  // namespace studies::test
