#pragma once

#include "runtime/data/simple_variable.h"
#include "runtime/host/decl_flags.h"

namespace studies {

inline constexpr DeclFlags kOnceFlag = DeclOnce | DeclIntrabar;

/// Runs `step` unless it has run to its end before.
template <class Step>
void Once(SimpleVariable<bool>& done, Step step) {
  if (done()) return;
  step();
  done() = true;
}

}  // namespace studies
