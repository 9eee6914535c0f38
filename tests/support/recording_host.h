#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/study_host.h"
#include "standin/host/block_allocator.h"
#include "standin/host/builtin_functions.h"
#include "tests/support/journal.h"
#include "tests/support/recorded_objects.h"

namespace studies::test {

/// A host with no behaviour of its own, which notes what a study asks of it.
class RecordingHost final : public StudyHost,
                            public HostServices,
                            public HostAllocator,
                            public studies::DllBinder,
                            public BarDataProvider,
                            public Journal {
 public:
  /// All that the study has declared, in its order and with what `Build` and `Start` have added.
  Lines Declarations();
  void LoadInitialValues();

  BuiltinLibrary* Builtins() override { return Note("Builtins"), &builtins; }
  studies::IndicatorObject* IndicatorObject() override { return Note("IndicatorObject"), nullptr; }
  FunctionCore* OpenFunction(const char* name, StudyRoot* caller, std::uint64_t flags) override;
  studies::DllBinder* DllBinder() override { return Note("DllBinder"), this; }
  studies::ExternalContext* ExternalContext() override {
    return Note("ExternalContext"), reinterpret_cast<studies::ExternalContext*>(this);
  }
  std::int32_t** DefaultDataNumber() override { return Note("DefaultDataNumber"), &defaultdata; }
  HostServices* Services() override { return this; }
  BarDataProvider* BarData() override { return Note("BarData"), this; }

  double PointValue(std::int32_t) override { return 0; }
  const char* DataName(std::int32_t) override { return ""; }
  double FirstTime(std::int32_t) override { return 0; }
  double PositionDirection() override { return 0; }
  double PositionEntryPrice() override { return 0; }
  double PositionQuantity() override { return 0; }
  double ClosedProfit() override { return 0; }
  double StrategyEntryPrice() override { return 0; }
  double MaxContracts() override { return 0; }
  double StrategyDirection(double) override { return 0; }
  double StrategyPositionPrice(double) override { return 0; }
  double StrategyQuantity() override { return 0; }
  double BarInterval(std::int32_t) override { return 0; }
  void FinishBar(double) override {}

  std::int32_t Print(std::int32_t mode, PrintSpecSource* specs, std::va_list* values) override;
  void PushBarsBack(double barsback) override { Note("PushBarsBack", barsback); }
  void PopBarsBack() override { Note("PopBarsBack"); }
  void BeginEvaluation(std::int32_t kind, FunctionCore* function, double barsback,
                       std::int32_t datanumber) override {
    Note("BeginEvaluation", kind, Whose(function), barsback, datanumber);
  }
  void EndEvaluation() override { Note("EndEvaluation"); }

  VariableHandle<double>* NewNumberVariable(std::int32_t, DeclFlags, StudyRoot*, const char*,
                                            std::int32_t) override;
  VariableHandle<bool>* NewBoolVariable(std::int32_t, DeclFlags, StudyRoot*, const char*,
                                        std::int32_t) override;
  VariableHandle<StudyText>* NewTextVariable(std::int32_t, DeclFlags, StudyRoot*, const char*,
                                             std::int32_t) override;
  void RegisterNumberVariable(HostLink<double>*, std::int32_t, DeclFlags, StudyRoot*,
                              const char*) override;
  void RegisterBoolVariable(HostLink<bool>*, std::int32_t, DeclFlags, StudyRoot*,
                            const char*) override;
  void RegisterTextVariable(HostLink<StudyText>*, std::int32_t, DeclFlags, StudyRoot*,
                            const char*) override;
  ReturnHolder* NewReturnHolder(std::int32_t kind, void* study, std::uint64_t creationword,
                                std::uint64_t flags) override;
  void LinkCalls(FunctionCore* first, FunctionCore* second) override;
  void SetCallMode(FunctionCore* call, std::int32_t mode) override;
  HostAllocator* Allocator() override { return this; }
  Value<double>* NumberInput(const char* name) override;
  Value<StudyText>* TextInput(const char* name) override;

  void* Allocate(std::size_t size) override;
  void Free(void* block) override;

  void Commit(StudyContext* context) override;
  void* FunctionPointer(void* holder) override;
  void BeginCall(void* holder, double numberfield, std::int32_t integerfield) override;
  void EndCall(void* holder) override;
  void Bind(StudyContext* context, const char* path, const char* name, void* holder,
            const Signature* signature, std::int32_t flag) override;

  BarDataHandle* Series(std::int32_t index) override;

  std::map<std::string, void*> externals;  ///< The functions that can be bound, by name.
  RecordedHolder returnholder{*this};
  std::int32_t defaultnumber = 0;
  standin::BlockAllocator memory;

 private:
  template <class Object, class... Arguments>
  Object* Make(Arguments&&... arguments);
  template <class T>
  FunctionCore* NewCall(const std::string& head, const std::string& name);
  template <class T>
  VariableHandle<T>* NewVariable(const std::string& head, const char* name, std::int32_t number);
  template <class T>
  void Register(HostLink<T>* link, const std::string& head, const char* name);
  template <class T>
  std::string DescribeAs(AnyValue* argument);
  std::string DescribeVariable(std::int32_t index, DeclFlags flags, StudyRoot* owner,
                               const char* name) const;
  std::string Whose(const void* study) const;
  void Declare(const std::string& head, std::function<std::string()> tail = nullptr);

  standin::BuiltinFunctions builtins{{}};
  std::int32_t* defaultdata = &defaultnumber;
  std::vector<std::shared_ptr<void>> objects;
  std::vector<void*> blocks;  // All that were handed out; the first is the study.
  std::vector<std::pair<std::string, std::function<std::string()>>> declarations;
  std::vector<std::function<void()>> loaders;
  std::map<const void*, std::string> names;
  std::map<const void*, std::string> modes;
  std::map<std::string, int> ordinals;
};

}  // namespace studies::test
