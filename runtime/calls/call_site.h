#pragma once

#include "runtime/host/decl_flags.h"
#include "runtime/host/function_interface.h"
#include "runtime/study/owners.h"

namespace studies {

/// One place where a study calls another, whose value is a T. The instance called is the host's.
template <class T>
class CallSite {
 public:
  template <class Study>
  CallSite(Study* study, const char* name)
      : function(static_cast<FunctionInterface<T>*>(
            study->host->OpenFunction(name, OwnerOf(study), study->declflags | DeclCall))) {}

  /// Evaluates the call on the current bar.
  T operator()() const { return *function->EvaluateAt(0); }

  /// The call's value, as the source of another call's argument.
  Value<T>* Source() const { return function->ValueInterface(); }

  FunctionInterface<T>* const function;
};

}  // namespace studies
