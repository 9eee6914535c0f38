#pragma once

#include "runtime/host/context_interface.h"
#include "runtime/host/variable_handle.h"

namespace studies {

/// A host-stored variable that is also read at bars back. Every use asks the host.
template <class T>
class VariableRef {
 public:
  VariableRef(VariableHandle<T>* handle, ContextInterface& /*context*/) : handle(handle) {}
  VariableRef(const VariableRef&) = delete;
  VariableRef& operator=(const VariableRef&) = delete;

  T* At(double barsback) const { return handle->At(barsback); }
  void SetInitial(Value<T>* expression) { handle->SetInitial(expression); }
  Value<T>* ValueObject() const { return handle->ValueObject(); }

  T& operator()() { return *At(0); }
  const T& operator[](double barsback) const { return *At(barsback); }

 private:
  VariableHandle<T>* handle;
};

}  // namespace studies
