#pragma once

#include <cstdint>

#include "runtime/host/study_base.h"
#include "runtime/host/value.h"

namespace studies {

class StudyContext;

/// Slots 3 to 18 of a function study: all that does not depend on the type of its value. There is
/// one instance for each call site, and every address it hands out lives as long as it does.
class FunctionCore : public StudyRoot {
 public:
  // Where the host may set the call's data number (0: none) and its bars-back offset. A source,
  // while it is not null, takes the place of the plain figure.
  virtual Value<std::int32_t>** DataNumberSourceSlot() = 0;
  virtual Value<double>** BarsBackSourceSlot() = 0;
  virtual std::int32_t* DataNumberSlot() = 0;
  virtual double* BarsBackSlot() = 0;

  /// Where the caller's `Build` stores argument `index`, counted from 0. The argument stays the
  /// caller's. An index past the last input ends in `_EL_Xran`.
  virtual AnyValue** ArgumentSlot(std::uint32_t index) = 0;

  /// As `StudyBase::Build`.
  virtual void Build() = 0;
  /// Binds the functions of external libraries. Before any initial value is loaded, since an
  /// initial value may call one.
  virtual void Start() = 0;
  /// Passes `value` to `ReturnHolder::TakeInteger`.
  virtual void ForwardInteger(std::uint32_t value) = 0;
  /// Binds the inputs to the stored arguments, so only after the caller's `Build`. With `on` false
  /// nothing is cached, and every read goes to its source.
  virtual void Prepare(bool on) = 0;
  /// Passes `flag` to `ReturnHolder::TakeFlag`.
  virtual void ForwardFlag(bool flag) = 0;
  /// One calculation into the return cell. `EvaluateAt` runs it; a host need not.
  virtual void CalcBar() = 0;
  virtual void ReservedAfterCalcBar(std::int32_t unused) = 0;
  virtual void ReservedBeforeDescriptors(std::int32_t /*unused*/) {}

  // The descriptors of an argument and of the two sources; null while there is none.
  virtual studies::ArgumentDescriptor* ArgumentDescriptor(std::uint32_t index) = 0;
  virtual studies::ArgumentDescriptor* BarsBackDescriptor() = 0;
  virtual studies::ArgumentDescriptor* DataNumberDescriptor() = 0;

 protected:
  ~FunctionCore() = default;
};

/// Slots 19 to 21 of a function study whose value is a T. Slots 22 to 24 repeat the `IsConstant`,
/// `Kind` and `ValueAt` of its `ValueInterface`; the last goes by the name `EvaluateValue`.
template <class T>
class FunctionInterface : public FunctionCore {
 public:
  /// Calculates the function `barsback` bars back. Only once it is prepared and its initial values
  /// are loaded. The result is the function's, and lasts at least until its next evaluation.
  virtual const T* EvaluateAt(double barsback) = 0;
  /// The function as a value of kind `Reference`, to be bound as an argument of another call.
  virtual Value<T>* ValueInterface() = 0;
  /// The function's context, for the host's use.
  virtual StudyContext* Context() = 0;

 protected:
  ~FunctionInterface() = default;
};

}  // namespace studies
