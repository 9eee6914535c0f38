/*
 * Forwards the exported calls to the function pair in `kLibraryStudy`, so this code names no
 * particular study class.
 */
#include "runtime/host/study_exports.h"
#include "runtime/study/study_factory.h"

namespace studies {

std::int32_t Version() { return kInterfaceVersion; }

StudyRoot* Create(StudyHost* host, std::uint64_t creationword, std::uint64_t flags) {
  return kLibraryStudy.create(host, creationword, flags);
}

void Destroy(StudyHost* host, StudyRoot* study) { kLibraryStudy.destroy(host, study); }

}  // namespace studies
