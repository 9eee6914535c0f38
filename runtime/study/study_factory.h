/*
 * Turns a study class into a pair of plain function pointers that build and end it in host memory.
 */
#pragma once

#include <concepts>
#include <cstdint>

#include "runtime/host/decl_flags.h"
#include "runtime/host/study_base.h"
#include "runtime/support/host_memory.h"

namespace studies {

template <class Study>
StudyRoot* NewStudy(StudyHost* host, [[maybe_unused]] std::uint64_t creationword,
                    std::uint64_t flags) {
  // Only the branch for the class's kind is compiled, so each kind needs just its own constructor.
  if constexpr (std::derived_from<Study, StudyBase>) {
    return NewInHost<Study>(host, host, static_cast<DeclFlags>(flags));
  } else {
    return NewInHost<Study>(host, host, creationword, flags);
  }
}

template <class Study>
void DeleteStudy(StudyHost* host, StudyRoot* study) {
  // `Study` must be the class that `NewStudy` built: the cast finds the block's start and picks
  // the destructor. Null stays null.
  DeleteInHost(host, static_cast<Study*>(study));
}

struct StudyFactory {
  StudyRoot* (*create)(StudyHost* host, std::uint64_t creationword, std::uint64_t flags);
  void (*destroy)(StudyHost* host, StudyRoot* study);
};

template <class Study>
constexpr StudyFactory kFactoryOf{&NewStudy<Study>, &DeleteStudy<Study>};

/// The study behind a library's exports. Each library defines it as `kFactoryOf` its class.
extern const StudyFactory kLibraryStudy;

}  // namespace studies
