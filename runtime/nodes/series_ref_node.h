#pragma once

#include "runtime/context/comparisons.h"
#include "runtime/context/owned_node.h"
#include "runtime/host/value.h"
#include "runtime/support/host_memory.h"

namespace studies {

/// Another value, not owned, seen a number of bars back. The overrides stand in the order of their
/// slots.
template <class T>
class SeriesRefNodeBase : public OwnedNode, public ValueBase<T> {
 public:
  SeriesRefNodeBase(Value<T>* value, double barsback)
      : source(BaseOf(value)->Unwrap()), offset(barsback) {}

  const T* ValueAt(double barsback) override { return source->ValueAt(offset + barsback); }

  /// A reference that adds nothing steps aside, and so costs nothing on a read.
  Value<T>* Unwrap() override { return NotNearlyEqual(0.0, offset) ? this : source; }

  bool IsConstant() override { return DescriptorOf(source)->IsConstant(); }
  ArgumentKind Kind() override { return DescriptorOf(source)->Kind(); }

  Value<T>* Resolve(double* total) override {
    Value<T>* series = BaseOf(source)->Resolve(total);
    *total += offset;
    return series;
  }

 private:
  Value<T>* const source;
  const double offset;
};

template <class T>
class SeriesRefNode final : public SeriesRefNodeBase<T> {
 public:
  using SeriesRefNodeBase<T>::SeriesRefNodeBase;
};

template <class T>
SeriesRefNode<T>* NewSeriesRef(StudyHost* host, Value<T>* source, double barsback) {
  return NewInHost<SeriesRefNode<T>>(host, source, barsback);
}

/// The caller hands the new node to `KeepNode`.
template <class T>
SeriesRefNode<T>* MakeSeriesRef(StudyHost* host, Value<T>* source, double barsback) {
  return NewSeriesRef(host, source, barsback);
}

}  // namespace studies
