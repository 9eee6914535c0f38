#pragma once

#include <cstdint>

#include "runtime/host/study_base.h"

namespace studies {

class StudyHost;

inline constexpr std::int32_t kInterfaceVersion = 294;

// The three exports of a study library, under these plain names.
extern "C" {

/// `kInterfaceVersion`. A host asks first, and refuses any other.
std::int32_t Version();

/// Makes a study in memory of the host's allocator: a `StudyBase` for a chart study, a
/// `FunctionInterface<double>` for a function study. It is the host's until `Destroy`, and `host`
/// must outlive it. The low 32 bits of `flags` are its `DeclFlags`; `creationword` only comes back
/// in `HostServices::NewReturnHolder`. After a failure the study's block is still allocated, and
/// nothing that the study has registered may be called.
StudyRoot* Create(StudyHost* host, std::uint64_t creationword, std::uint64_t flags);

/// Ends a study that this library made and frees its block through `host`. Its called studies are
/// the host's to destroy. A null `study` is only passed on to `HostAllocator::Free`.
void Destroy(StudyHost* host, StudyRoot* study);
}

}  // namespace studies
