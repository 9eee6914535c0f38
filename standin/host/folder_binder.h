#pragma once

#include <cstdint>
#include <unordered_map>

#include "runtime/host/dll_binder.h"
#include "standin/host/file_stem.h"
#include "standin/host/library_folder.h"

namespace studies::standin {

/// Binds a function of the library that has the bound path's file name, from the host's own folder.
class FolderBinder final : public DllBinder {
 public:
  explicit FolderBinder(LibraryFolder& libraries) : libraries(libraries) {}

  void Commit(StudyContext*) override {}
  void* FunctionPointer(void* holder) override { return bound.at(holder); }
  void BeginCall(void*, double, std::int32_t) override {}
  void EndCall(void*) override {}

  void Bind(StudyContext*, const char* path, const char* name, void* holder, const Signature*,
            std::int32_t) override {
    bound[holder] = libraries.Open(FileStem(path)).Find(name);
  }

 private:
  LibraryFolder& libraries;
  std::unordered_map<void*, void*> bound;
};

}  // namespace studies::standin
