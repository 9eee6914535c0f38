#pragma once

#include <memory>
#include <new>
#include <utility>

#include "runtime/host/study_host.h"

namespace studies {

/// Builds an object in a block of the host `memory`. When the constructor fails, the block stays
/// with that host.
template <class Object, class... Arguments>
Object* NewInHost(StudyHost* memory, Arguments&&... arguments) {
  void* block = memory->Services()->Allocator()->Allocate(sizeof(Object));
  return ::new (block) Object(std::forward<Arguments>(arguments)...);
}

/// Ends an object of `NewInHost`. The allocator gets the pointer even when it is null.
template <class Object>
void DeleteInHost(StudyHost* host, Object* object) {
  if (object != nullptr) std::destroy_at(object);
  host->Services()->Allocator()->Free(object);
}

}  // namespace studies
