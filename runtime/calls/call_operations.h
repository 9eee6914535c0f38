/*
 * Wraps the host and descriptor calls that tie a call site to its arguments. Linking comes first,
 * from the study's constructor; the mode, dependencies and constant flags follow in Bind, once the
 * argument slots are filled.
 */
#pragma once

#include <cstdint>

#include "runtime/host/function_interface.h"
#include "runtime/host/study_host.h"
#include "runtime/host/value.h"

// The single steps of binding a call. call_table.h puts them in order.

namespace studies {

inline void SetArgumentConstantFlag(FunctionCore* call, std::uint32_t index, bool flag) {
  call->ArgumentDescriptor(index)->SetConstantFlag(flag);
}

// Does nothing when there is no descriptor, whereas the argument's counterpart relies on a filled
// slot.
inline void SetBarsBackConstantFlag(FunctionCore* call, bool flag) {
  if (ArgumentDescriptor* source = call->BarsBackDescriptor()) source->SetConstantFlag(flag);
}

inline void SetDataNumberConstantFlag(FunctionCore* call, bool flag) {
  if (ArgumentDescriptor* source = call->DataNumberDescriptor()) source->SetConstantFlag(flag);
}

inline void AddArgumentDependency(FunctionCore* call, std::uint32_t index,
                                  ArgumentDescriptor* dependency) {
  call->ArgumentDescriptor(index)->AddDependency(dependency);
}

inline void SetCallOption(FunctionCore* call, std::int32_t mode, StudyHost* host) {
  host->Services()->SetCallMode(call, mode);
}

inline void LinkCalls(FunctionCore* first, FunctionCore* second, StudyHost* host) {
  host->Services()->LinkCalls(first, second);
}

// The call that is read comes first and its reader second, as with f_highd and f_averagefc.
inline void LinkCallPair(FunctionCore* first, FunctionCore* second, StudyHost* host) {
  LinkCalls(first, second, host);
}

}  // namespace studies
