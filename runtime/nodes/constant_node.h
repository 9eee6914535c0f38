#pragma once

#include <cstdint>
#include <type_traits>

#include "runtime/context/owned_node.h"
#include "runtime/host/study_text.h"
#include "runtime/host/value.h"
#include "runtime/support/host_memory.h"

namespace studies {

/// A literal, as an argument or an initial value. The overrides stand in the order of their slots.
template <class T>
class ConstantNode final : public OwnedNode, public ValueBase<T> {
 public:
  template <class Literal>
  explicit ConstantNode(Literal literal) : value(literal) {}

  const T* ValueAt(double /*barsback*/) override { return &value; }
  ArgumentKind Kind() override { return ArgumentKind::Constant; }
  bool IsConstant() override { return true; }

 private:
  const T value;
};

// The caller hands each new node to `KeepNode`.

inline ConstantNode<StudyText>* NewTextConstant(StudyHost* host, const char* text) {
  return NewInHost<ConstantNode<StudyText>>(host, text);
}

inline ConstantNode<bool>* NewBoolConstant(StudyHost* host, bool value) {
  return NewInHost<ConstantNode<bool>>(host, value);
}

inline ConstantNode<double>* NewNumberConstant(StudyHost* host, double value) {
  return NewInHost<ConstantNode<double>>(host, value);
}

inline ConstantNode<double>* NewNumberConstantFromInt(StudyHost* host, std::int32_t value) {
  return NewNumberConstant(host, value);
}

/// The constant that the type of `literal` calls for, owned by `list`.
template <class Literal>
auto* KeepConstant(OwnedNodeList& list, Literal literal) {
  if constexpr (std::is_same_v<Literal, const char*>) {
    return KeepNode(list, NewTextConstant(list.host, literal));
  } else if constexpr (std::is_same_v<Literal, bool>) {
    return KeepNode(list, NewBoolConstant(list.host, literal));
  } else if constexpr (std::is_same_v<Literal, std::int32_t>) {
    return KeepNode(list, NewNumberConstantFromInt(list.host, literal));
  } else {
    return KeepNode(list, NewNumberConstant(list.host, literal));
  }
}

}  // namespace studies
