#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/host/study_host.h"
#include "tests/support/by_position.h"
#include "tests/support/journal.h"

// What the recording host hands out. Each notes its calls under its name.

namespace studies::test {

template <class T>
std::string Show(const T& value) {
  if constexpr (std::is_same_v<T, StudyText>) {
    return '"' + std::string(std::string_view(value)) + '"';
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else {
    return Words(value);
  }
}

struct Recorded {
  Recorded(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

  void Note(const char* operation, const auto&... arguments) {
    journal.Note(name + '.' + operation, arguments...);
  }

  Journal& journal;
  std::string name;
};

template <class T>
struct RecordedValue : ValueBase<T>, Recorded {
  RecordedValue(Journal& journal, std::string name, ArgumentKind kind, T value = {})
      : Recorded(journal, std::move(name)), kind(kind), value(std::move(value)) {}
  virtual ~RecordedValue() = default;

  const T* ValueAt(double barsback) override { return Note("ValueAt", barsback), &value; }
  void ReservedHook(std::int32_t word) override { Note("ReservedHook", word); }
  void ReservedTail() override { Note("ReservedTail"); }
  bool IsConstant() override { return Note("IsConstant"), kind == ArgumentKind::Constant; }
  ArgumentKind Kind() override { return kind; }
  void SetConstantFlag(bool flag) override { Note("SetConstantFlag", flag); }

  ArgumentKind kind;
  T value;
};

template <class T>
struct RecordedVariable final : RecordedValue<T>, VariableHandle<T> {
  RecordedVariable(Journal& journal, std::string name)
      : RecordedValue<T>(journal, std::move(name), ArgumentKind::Reference) {}

  void SetInitial(Value<T>* expression) override { this->Note("SetInitial"), initial = expression; }
  T* At(double barsback) override { return this->Note("At", barsback), &this->value; }
  Value<T>* ValueObject() override { return this; }

  Value<T>* initial = nullptr;
};

/// Its value is its index.
struct RecordedSeries final : BarDataHandle, BarSeriesView, Recorded {
  RecordedSeries(Journal& journal, std::int32_t index)
      : Recorded(journal, "series" + std::to_string(index)), value(index) {}

  BarSeriesView* View(std::int32_t selector) override { return Note("View", selector), this; }
  const double* At(double barsback) override { return Note("At", barsback), &value; }

  double value;
};

struct RecordedHolder final : ReturnHolder, Recorded {
  explicit RecordedHolder(Journal& journal) : Recorded(journal, "holder") {}

  double* At(double barsback) override { return Note("At", barsback), &cell; }
  void SelectDataNumber(std::int32_t index) override { Note("SelectDataNumber", index); }
  void TakeInteger(std::uint32_t value) override { Note("TakeInteger", value); }
  void TakeFlag(bool flag) override { Note("TakeFlag", flag); }
  void PrepareInputs(InputBase* const* list, std::uint64_t count) override {
    Note("PrepareInputs", count);
    inputs = list;
  }
  bool IsConstant() override { return Note("IsConstant"), true; }

  double cell = 0;
  InputBase* const* inputs = nullptr;
};

/// One argument of a recorded call. It poses as the argument's descriptor, to keep what it is told.
struct RecordedArgument final : ArgumentDescriptor, Recorded {
  using Recorded::Recorded;

  bool IsConstant() override { return false; }
  void AddDependency(ArgumentDescriptor* dependency) override {
    const std::string& read = dynamic_cast<Recorded&>(*dependency).name;
    Note("AddDependency", read);
    settings += " needs " + read;
  }
  void SetConstantFlag(bool flag) override {
    Note("SetConstantFlag", flag);
    settings += flag ? " [1]" : " [0]";
  }

  AnyValue* slot = nullptr;
  std::string settings;
};

/// A call object with up to four arguments, whose value is whatever the test puts into `value`.
template <class T>
struct RecordedCall final : FunctionInterface<T>, RecordedValue<T> {
  RecordedCall(Journal& journal, const std::string& name)
      : RecordedValue<T>(journal, name, ArgumentKind::Reference),
        arguments{{{journal, name + ".0"},
                   {journal, name + ".1"},
                   {journal, name + ".2"},
                   {journal, name + ".3"}}},
        barsback(journal, name + ".barsback"),
        datanumber(journal, name + ".datanumber") {}

  AnyValue** ArgumentSlot(std::uint32_t index) override {
    return this->Note("ArgumentSlot", index), &arguments.at(index).slot;
  }
  studies::ArgumentDescriptor* ArgumentDescriptor(std::uint32_t index) override {
    return &arguments.at(index);
  }
  studies::ArgumentDescriptor* BarsBackDescriptor() override { return &barsback; }
  studies::ArgumentDescriptor* DataNumberDescriptor() override { return &datanumber; }
  const T* EvaluateAt(double x) override { return this->Note("EvaluateAt", x), &this->value; }
  Value<T>* ValueInterface() override { return this; }

  // A caller has no business with these.
  Value<std::int32_t>** DataNumberSourceSlot() override { throw Injected(); }
  Value<double>** BarsBackSourceSlot() override { throw Injected(); }
  std::int32_t* DataNumberSlot() override { throw Injected(); }
  double* BarsBackSlot() override { throw Injected(); }
  void Build() override { throw Injected(); }
  void Start() override { throw Injected(); }
  void ForwardInteger(std::uint32_t) override { throw Injected(); }
  void Prepare(bool) override { throw Injected(); }
  void ForwardFlag(bool) override { throw Injected(); }
  void CalcBar() override { throw Injected(); }
  void ReservedAfterCalcBar(std::int32_t) override { throw Injected(); }
  StudyContext* Context() override { throw Injected(); }

  std::array<RecordedArgument, 4> arguments;
  RecordedArgument barsback;
  RecordedArgument datanumber;
};

}  // namespace studies::test
