/*
 * Keeps a variable's value inside the study, so reads and writes go straight to memory, and gives
 * the host a link for loading the initial value. Construction registers the link,
 * `SetInitialExpression` stores only a pointer, and `LoadInitial` later evaluates it into the
 * value.
 */
#pragma once

#include <cstdint>

#include "runtime/data/variable_services.h"
#include "runtime/host/context_interface.h"
#include "runtime/host/study_host.h"
#include "runtime/host/value.h"
#include "runtime/host/variable_handle.h"

namespace studies {

template <class T>
class SimpleVariableBase : public ValueBase<T>, public HostLink<T> {
 public:
  SimpleVariableBase(ContextInterface& context, std::int32_t index, DeclFlags flags,
                     StudyRoot* owner, const char* name) {
    // The host gets `this` before the derived part exists, so it may keep the address but not call
    // through it yet.
    HostServices* services = context.Host()->Services();
    (services->*VariableServices<T>::kRegister)(this, index, flags, owner, name);
  }
  // The host holds this object's address; a copy would be unknown to it.
  SimpleVariableBase(const SimpleVariableBase&) = delete;
  SimpleVariableBase& operator=(const SimpleVariableBase&) = delete;

 protected:
  ~SimpleVariableBase() = default;
};

/// A variable that the study stores itself. It has no history, and never goes back when a bar is
/// calculated again.
template <class T>
class SimpleVariable : public SimpleVariableBase<T> {
 public:
  using SimpleVariableBase<T>::SimpleVariableBase;

  const T* ValueAt(double /*barsback*/) override { return &value; }
  bool IsConstant() override { return false; }
  // Not `Constant`, so an `Input` bound here reads the live value instead of copying it once in
  // `Prepare`.
  ArgumentKind Kind() override { return ArgumentKind::Reference; }

  // Overwrites the present value; without an expression a number becomes 0 and a bool false.
  void LoadInitial() override { value = initial != nullptr ? *initial->ValueAt(0) : T(); }
  Value<T>* Self() override { return this; }

  T* ValueAddress(std::int32_t /*ignored*/) { return &value; }
  void SetInitialExpression(Value<T>* expression) { initial = expression; }

  T& operator()() { return *ValueAddress(0); }

 private:
  T value{};
  Value<T>* initial = nullptr;
};

}  // namespace studies
