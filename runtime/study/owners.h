#pragma once

#include "runtime/host/function_interface.h"
#include "runtime/host/study_base.h"

namespace studies {

/// Whom a study names to the host as the owner of its call sites.
inline StudyRoot* OwnerOf(StudyRoot* study) { return study; }

/// Whom it names as the owner of its variables: a chart study nobody, a function study itself.
inline StudyRoot* VariableOwnerOf(StudyBase* /*study*/) { return nullptr; }
inline StudyRoot* VariableOwnerOf(FunctionCore* study) { return study; }

}  // namespace studies
