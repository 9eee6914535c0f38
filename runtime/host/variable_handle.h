#pragma once

#include "runtime/host/value.h"

namespace studies {

/// A variable that the host stores, one cell for each bar. A new bar's cell starts with the value
/// that the bar before ended with.
template <class T>
class VariableHandle {
 public:
  /// During `Build`, at most once. The expression is the study's and lives as long as it does.
  virtual void SetInitial(Value<T>* expression) = 0;
  /// The cell of that bar. The study writes only the current one, and may keep its address from one
  /// `Prepare` to the next, so that cell must not move in between.
  virtual T* At(double barsback) = 0;
  /// The variable as a value, to be bound as an argument. Lives as long as the handle.
  virtual Value<T>* ValueObject() = 0;

 protected:
  ~VariableHandle() = default;
};

/// The host's way to a variable that the study stores. Lives as long as the study.
template <class T>
class HostLink {
 public:
  /// Sets the variable to its initial value. After `Build` and `Start` and before the first
  /// calculation; again to start afresh.
  virtual void LoadInitial() = 0;
  /// The variable as a value. It has no history: every bar gives the current value.
  virtual Value<T>* Self() = 0;

 protected:
  ~HostLink() = default;
};

}  // namespace studies
