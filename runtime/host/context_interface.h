#pragma once

#include <cstdint>

#include "runtime/host/value.h"

namespace studies {

class StudyHost;

/// Whatever a study renews in its `Prepare`.
class Refreshable {
 public:
  /// Fetches and caches anew when `on`; otherwise drops what is cached.
  virtual void Refresh(bool on) = 0;

 protected:
  ~Refreshable() = default;
};

/// An input of a study. Its `Refresh` binds it to its source, which must be there by then.
class InputBase : public Refreshable {
 public:
  /// Where the source is kept. A new source takes effect at the next `Refresh`.
  virtual AnyValue** SourceSlot() = 0;
  /// Null while there is no source.
  virtual ArgumentDescriptor* SourceDescriptor() = 0;

  // These two go to the value that the input reads, and do nothing before it is bound.
  virtual void ForwardReservedHook(std::int32_t value) = 0;
  virtual void ForwardReservedTail() = 0;

 protected:
  ~InputBase() = default;
};

/// Slots 0 to 4 of a `StudyContext`; slots 5 and 6 repeat `ContextAccess`. The context and all that
/// it hands out live as long as their study.
class ContextInterface {
 public:
  // Each adds an object to those that `Prepare` refreshes. It is not owned, and never leaves.
  virtual void RegisterInput(InputBase* input) = 0;
  virtual void RegisterSeries(Refreshable* series) = 0;
  virtual void RegisterCachedVariable(Refreshable* variable) = 0;

  /// False only while the study computes a closure argument, perhaps for another bar.
  virtual bool* CacheValidFlag() = 0;
  virtual StudyHost* Host() = 0;

 protected:
  ~ContextInterface() = default;
};

/// The second table of a `StudyContext`, there for the host.
class ContextAccess {
 public:
  /// The largest difference at which the study takes two numbers as equal.
  virtual const double* ToleranceAddress() = 0;
  virtual StudyHost* HostLink() = 0;

 protected:
  ~ContextAccess() = default;
};

}  // namespace studies
