#pragma once

#include <cstdint>

#include "runtime/context/study_context.h"
#include "runtime/host/function_interface.h"
#include "runtime/host/return_holder.h"
#include "runtime/host/value.h"
#include "runtime/support/result_ring.h"

namespace studies {

ReturnHolder* CreateReturnHolder(std::int32_t kind, StudyHost* host, void* study,
                                 std::uint64_t creationword, std::uint64_t flags);

/// The side of a function study that faces its caller and the host: slots, descriptors, settings.
class FunctionStudyBase : public FunctionInterface<double>,
                          public ValueBase<double>,
                          public StudyContext {
 public:
  Value<std::int32_t>** DataNumberSourceSlot() override { return &datanumbersource; }
  Value<double>** BarsBackSourceSlot() override { return &barsbacksource; }
  std::int32_t* DataNumberSlot() override { return &datanumber; }
  double* BarsBackSlot() override { return &barsback; }
  AnyValue** ArgumentSlot(std::uint32_t index) override { return inputs.At(index)->SourceSlot(); }

  void ForwardInteger(std::uint32_t value) override { returnholder->TakeInteger(value); }
  void Prepare(bool on) override;
  void ForwardFlag(bool flag) override { returnholder->TakeFlag(flag); }

  studies::ArgumentDescriptor* ArgumentDescriptor(std::uint32_t index) override;
  studies::ArgumentDescriptor* BarsBackDescriptor() override;
  studies::ArgumentDescriptor* DataNumberDescriptor() override;

  Value<double>* ValueInterface() override { return this; }
  StudyContext* Context() override { return this; }

  // Slots 22 and 23: the override of a later base's operation is appended to the main table.
  bool IsConstant() override { return returnholder->IsConstant(); }
  ArgumentKind Kind() override { return ArgumentKind::Reference; }

 protected:
  FunctionStudyBase(StudyHost* host, ReturnHolder* holder, DeclFlags flags);
  ~FunctionStudyBase() = default;

  double BarsBack() const;
  std::int32_t DataNumber() const;
  std::int32_t HolderIndex(std::int32_t number) const;
  double& ReturnCell() const { return *returnholder->At(0); }

  std::int32_t datanumber = kNoDataNumber;
  double barsback = 0;
  Value<std::int32_t>* datanumbersource = nullptr;
  Value<double>* barsbacksource = nullptr;
  ReturnHolder* const returnholder;
  std::int32_t** const defaultdatanumber;
};

/// The base of every function study. A function adds its inputs and variables, `Build`, `Start`,
/// and a `CalcBar` that writes `ReturnCell`.
class FunctionStudy : public FunctionStudyBase {
 public:
  void ReservedAfterCalcBar(std::int32_t /*unused*/) override {}
  const double* EvaluateAt(double x) override { return Evaluate(x, Bracket::WhenMoved); }
  virtual const double* EvaluateValue(double x) { return EvaluateAt(x); }

  // Last, because it takes a slot of its own, which must come after the 25 that a host knows.
  const double* ValueAt(double x) override { return EvaluateValue(x); }

 protected:
  /// When a calculation runs between the host's `BeginEvaluation` and `EndEvaluation`.
  enum class Bracket {
    WhenMoved,  ///< Off the current bar, or with a data number.
    Always,
  };

  FunctionStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags);
  ~FunctionStudy() = default;

  const double* Evaluate(double x, Bracket bracket);

 private:
  void Calculate(double offset, Bracket bracket);

  ResultRing<double> resultring;
};

}  // namespace studies
