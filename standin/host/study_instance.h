#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/host/study_exports.h"
#include "standin/host/library_folder.h"

namespace studies::standin {

/// A study, which ends through the `Destroy` of its own library.
struct StudyDeleter {
  void operator()(StudyRoot* study) const { destroy(host, study); }

  decltype(Destroy)* destroy = nullptr;
  StudyHost* host = nullptr;
};
using StudyInstance = std::unique_ptr<StudyRoot, StudyDeleter>;

/// Checks the library's version and creates its study.
inline StudyInstance CreateStudy(const SharedLibrary& library, StudyHost* host) {
  const std::int32_t version = library.Find<decltype(Version)>("Version")();
  if (version != kInterfaceVersion) {
    library.Fail("has version " + std::to_string(version) + ", not " +
                 std::to_string(kInterfaceVersion));
  }
  const StudyDeleter deleter{library.Find<decltype(Destroy)>("Destroy"), host};
  return {library.Find<decltype(Create)>("Create")(host, /*creationword=*/0, /*flags=*/0), deleter};
}

}  // namespace studies::standin
