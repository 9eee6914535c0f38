/*
 * Receives what a study and its functions declare and hands back pointers to the variables, inputs
 * and return cells kept here. The desk owns what it hands out, so it must outlive the study that
 * holds those pointers. Declaring a variable sets no value yet: the store queues a loader for it,
 * and `LoadInitialValues` later runs the loaders in the order of declaration.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "runtime/host/host_services.h"
#include "standin/host/block_allocator.h"
#include "standin/host/named_inputs.h"
#include "standin/host/variable_store.h"

namespace studies::standin {

/// A function's return cell: it starts at 0 and keeps its value until it is written.
class ReturnCell final : public ReturnHolder {
 public:
  // The offset is ignored, so a return value has no history: any number of bars back reads the
  // same cell.
  double* At(double) override { return &cell; }
  void SelectDataNumber(std::int32_t) override {}
  void TakeInteger(std::uint32_t) override {}
  void TakeFlag(bool) override {}
  void PrepareInputs(InputBase* const*, std::uint64_t) override {}
  bool IsConstant() override { return false; }

 private:
  double cell = 0;
};

/// Takes a study's declarations to where they are kept. Links and call modes are of no use to a
/// host that evaluates every call afresh.
class ServiceDesk final : public HostServices {
 public:
  // The store keeps a reference to `bars`, which must therefore outlive the desk.
  ServiceDesk(const BarHistory& bars, InputTexts given)
      : variables(bars), inputs(std::move(given)) {}

  // Only `flags` matters here: without `DeclIntrabar`, `RestartBar` puts the variable back to its
  // value at the end of the previous bar.
  VariableHandle<double>* NewNumberVariable(std::int32_t, DeclFlags flags, StudyRoot*, const char*,
                                            std::int32_t) override {
    return variables.NewVariable<double>(flags);
  }
  VariableHandle<bool>* NewBoolVariable(std::int32_t, DeclFlags flags, StudyRoot*, const char*,
                                        std::int32_t) override {
    return variables.NewVariable<bool>(flags);
  }
  VariableHandle<StudyText>* NewTextVariable(std::int32_t, DeclFlags flags, StudyRoot*, const char*,
                                             std::int32_t) override {
    return variables.NewVariable<StudyText>(flags);
  }

  // The link stays the caller's and must live until the loaders have run; `RestartBar` and `Keep`
  // pass it by.
  void RegisterNumberVariable(HostLink<double>* link, std::int32_t, DeclFlags, StudyRoot*,
                              const char*) override {
    variables.Register(link);
  }
  void RegisterBoolVariable(HostLink<bool>* link, std::int32_t, DeclFlags, StudyRoot*,
                            const char*) override {
    variables.Register(link);
  }
  void RegisterTextVariable(HostLink<StudyText>* link, std::int32_t, DeclFlags, StudyRoot*,
                            const char*) override {
    variables.Register(link);
  }

  ReturnHolder* NewReturnHolder(std::int32_t, void*, std::uint64_t, std::uint64_t) override {
    return &cells.emplace_back();
  }
  void LinkCalls(FunctionCore*, FunctionCore*) override {}
  void SetCallMode(FunctionCore*, std::int32_t) override {}
  HostAllocator* Allocator() override { return &memory; }
  Value<double>* NumberInput(const char* name) override { return inputs.Number(name); }
  Value<StudyText>* TextInput(const char* name) override { return inputs.Text(name); }

  BlockAllocator memory;
  VariableStore variables;
  NamedInputs inputs;

 private:
  // A deque, because growing at the end leaves earlier cells in place; a vector would move them
  // and break the pointers given out.
  std::deque<ReturnCell> cells;
};

}  // namespace studies::standin
