#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

#include "runtime/host/function_interface.h"
#include "runtime/host/value.h"

namespace studies::standin {

/// A formula of the host's own, behind the table of a function study. It gets the bars-back offset
/// and its arguments unread, so that it can read each at the bars it needs, or not at all.
template <class T, class... Parameters>
class PlatformFunction final : public FunctionInterface<T>, public ValueBase<T> {
 public:
  using Formula = std::function<T(double barsback, Value<Parameters>&...)>;

  explicit PlatformFunction(Formula formula) : formula(std::move(formula)) {}

  // The stand-in has one data stream, and gives no call an offset of its own.
  Value<std::int32_t>** DataNumberSourceSlot() override { return nullptr; }
  Value<double>** BarsBackSourceSlot() override { return nullptr; }
  std::int32_t* DataNumberSlot() override { return nullptr; }
  double* BarsBackSlot() override { return nullptr; }
  studies::ArgumentDescriptor* BarsBackDescriptor() override { return nullptr; }
  studies::ArgumentDescriptor* DataNumberDescriptor() override { return nullptr; }

  // A formula has no state and no context.
  void Build() override {}
  void Start() override {}
  void ForwardInteger(std::uint32_t) override {}
  void Prepare(bool) override {}
  void ForwardFlag(bool) override {}
  void CalcBar() override {}
  void ReservedAfterCalcBar(std::int32_t) override {}
  StudyContext* Context() override { return nullptr; }

  AnyValue** ArgumentSlot(std::uint32_t index) override { return &arguments.at(index); }

  studies::ArgumentDescriptor* ArgumentDescriptor(std::uint32_t index) override {
    using Descriptors = std::array<studies::ArgumentDescriptor*, sizeof...(Parameters)>;
    return WithArguments(
        [&](auto*... values) { return Descriptors{DescriptorOf(values)...}.at(index); });
  }

  const T* EvaluateAt(double barsback) override {
    result = WithArguments([&](auto*... values) { return formula(barsback, *values...); });
    return &result;
  }

  Value<T>* ValueInterface() override { return this; }

  // Slots 22 to 24.
  bool IsConstant() override { return false; }
  ArgumentKind Kind() override { return ArgumentKind::Reference; }
  const T* ValueAt(double barsback) override { return EvaluateAt(barsback); }

 private:
  auto WithArguments(auto use) {
    return std::apply([&](auto... stored) { return use(AsValue<Parameters>(stored)...); },
                      arguments);
  }

  Formula formula;
  std::array<AnyValue*, sizeof...(Parameters)> arguments{};
  T result{};
};

}  // namespace studies::standin
