#pragma once

#include <cstdint>

namespace studies {

/// How an input that binds to a value is to read it.
enum class ArgumentKind : std::int32_t {
  Computed = 0,   ///< Ask `ValueAt` anew at every read.
  Reference = 1,  ///< Follow `Resolve` to the series and read that at the summed offset.
  Constant = 2,   ///< Copy the value when binding.
};

/// What can be said of a value without knowing its type. May be called at any time.
class ArgumentDescriptor {
 public:
  /// Whether the value never changes.
  virtual bool IsConstant() = 0;
  virtual ArgumentKind Kind() { return ArgumentKind::Computed; }
  /// Names an input or a call that this value reads. It is not owned and must outlive the value.
  virtual void AddDependency(ArgumentDescriptor* /*dependency*/) {}
  /// Says whether the value's expression reads no variable.
  virtual void SetConstantFlag(bool /*flag*/) {}

 protected:
  ~ArgumentDescriptor() = default;
};

/// A text (`StudyText`), truth value (`bool`) or number (`double`) that may differ from bar to bar.
/// Every `Value` is a `ValueBase`, the host's included.
template <class T>
class Value {
 public:
  /// The value `barsback` bars back. The cell is the value object's: copy it before reading on.
  virtual const T* ValueAt(double barsback) = 0;

 protected:
  ~Value() = default;
};

/// A value with its descriptor, whose table pointer directly follows the value's.
template <class T>
class ValueBase : public Value<T>, public ArgumentDescriptor {
 public:
  /// The object that provides the values: the source of a reference 0 bars back, else this one.
  virtual Value<T>* Unwrap() { return this; }
  /// The series at the end of a chain of references. Adds the chain's offsets to `*offset`.
  virtual Value<T>* Resolve(double* /*offset*/) { return this; }
  virtual std::uintptr_t Reserved() { return reserved; }
  virtual void ReservedHook(std::int32_t /*unused*/) {}
  virtual void ReservedTail() {}

 protected:
  ~ValueBase() = default;

 private:
  std::uintptr_t reserved = 0;
};

static_assert(sizeof(Value<double>) == 8 && sizeof(ValueBase<double>) == 24);

template <class T>
ValueBase<T>* BaseOf(Value<T>* value) {
  return static_cast<ValueBase<T>*>(value);
}

/// Null for a null value.
template <class T>
ArgumentDescriptor* DescriptorOf(Value<T>* value) {
  return BaseOf(value);
}

/// What an argument slot points to: a `Value<T>`, at the same address, whose T both sides know.
/// Never defined, and no base of `Value`: compilers differ in where they put an empty base.
class AnyValue;

/// What to store in a slot.
template <class T>
AnyValue* AsArgument(Value<T>* value) {
  return reinterpret_cast<AnyValue*>(value);
}

/// The value that a slot holds.
template <class T>
Value<T>* AsValue(AnyValue* argument) {
  return reinterpret_cast<Value<T>*>(argument);
}

}  // namespace studies
