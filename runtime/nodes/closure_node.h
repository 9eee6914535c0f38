#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "runtime/context/owned_node.h"
#include "runtime/context/study_context.h"
#include "runtime/host/study_text.h"
#include "runtime/host/value.h"
#include "runtime/support/host_memory.h"
#include "runtime/support/result_ring.h"
#include "runtime/support/runner_list.h"
#include "runtime/support/scope_exit.h"

namespace studies {

/// A member of some study, seen through the context that every study inherits.
template <class T>
using ClosureMember = T (StudyContext::*)(double barsback);

/// An expression of the calling study, computed anew whenever it is read. The overrides stand in
/// the order of their slots.
template <class T>
class ClosureNode : public OwnedNode, public ValueBase<T> {
 public:
  ClosureNode(StudyHost* host, StudyContext* study, ClosureMember<T> member)
      : study(study), member(member), host(host) {}

  void AddDependency(ArgumentDescriptor* dependency) override { dependencies.Append(dependency); }
  void SetConstantFlag(bool flag) override { constantflag = flag; }

  bool IsConstant() override {
    return constantflag && std::all_of(dependencies.begin(), dependencies.end(),
                                       [](ArgumentDescriptor* read) { return read->IsConstant(); });
  }

  /// Runs the member with the study's bar-data caches off. Closures nest, so the flag goes back to
  /// what it was, not to true. GCC's sanitizer checks the object's type only after moving to the
  /// member's own class, and would report this sound call.
  __attribute__((no_sanitize("vptr"))) T Invoke(double barsback) {
    const bool found = std::exchange(study->cachevalid, false);
    const ScopeExit restore([&] { study->cachevalid = found; });
    return (study->*member)(barsback);
  }

 protected:
  StudyContext* const study;
  const ClosureMember<T> member;
  StudyHost* const host;
  bool constantflag = false;
  RunnerList<ArgumentDescriptor*> dependencies;
};

/// Adds the cells in which results are handed out.
template <class T>
class ClosureRing : public ClosureNode<T> {
 public:
  using ClosureNode<T>::ClosureNode;

  const T* Compute(double barsback) {
    if constexpr (std::is_same_v<T, StudyText>) {
      const StudyText text = this->Invoke(barsback);
      return &(*resultring.Next() = text);
    } else {
      T* cell = resultring.Next();
      *cell = this->Invoke(barsback);
      return cell;
    }
  }

 private:
  ResultRing<T> resultring;
};

/// Adds the shift: the members read the current bar, so for another the host moves the reading.
template <class T>
class ClosureValueNode final : public ClosureRing<T> {
 public:
  using ClosureRing<T>::ClosureRing;

  const T* ValueAt(double barsback) override {
    if (barsback == 0.0) return this->Compute(barsback);
    this->host->PushBarsBack(barsback);
    const ScopeExit pop([this] { this->host->PopBarsBack(); });
    return this->Compute(barsback);
  }
};

template <class T>
ClosureValueNode<T>* NewClosureValue(StudyHost* memory, StudyHost* host, StudyContext* study,
                                     ClosureMember<T> member) {
  return NewInHost<ClosureValueNode<T>>(memory, host, study, member);
}

/// The caller hands the new node to `KeepNode`.
template <class T, class Study>
ClosureValueNode<T>* MakeClosureValue(StudyHost* host, Study* study, T (Study::*member)(double)) {
  return NewClosureValue<T>(host, host, study, static_cast<ClosureMember<T>>(member));
}

}  // namespace studies
