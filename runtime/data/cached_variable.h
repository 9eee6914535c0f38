#pragma once

#include "runtime/host/context_interface.h"
#include "runtime/host/variable_handle.h"

namespace studies {

template <class T>
class CachedVariableBase : public Refreshable {
 public:
  CachedVariableBase(VariableHandle<T>* handle, ContextInterface& context) : handle(handle) {
    context.RegisterCachedVariable(this);
  }
  CachedVariableBase(const CachedVariableBase&) = delete;
  CachedVariableBase& operator=(const CachedVariableBase&) = delete;

  void Refresh(bool on) override { cache = on ? handle->At(0) : nullptr; }

  T* Current(double /*barsback*/) const { return cache != nullptr ? cache : handle->At(0); }
  void SetInitial(Value<T>* expression) { handle->SetInitial(expression); }
  Value<T>* ValueObject() const { return handle->ValueObject(); }

  T& operator()() { return *Current(0); }

 protected:
  ~CachedVariableBase() = default;

 private:
  VariableHandle<T>* handle;
  T* cache = nullptr;
};

/// A host-stored variable that is used on the current bar only, so that `Prepare` can fetch its
/// cell once and a read or a write costs no call.
template <class T>
class CachedVariable : public CachedVariableBase<T> {
 public:
  using CachedVariableBase<T>::CachedVariableBase;
};

}  // namespace studies
