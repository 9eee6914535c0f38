#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/host/decl_flags.h"
#include "runtime/host/function_interface.h"
#include "runtime/host/return_holder.h"
#include "runtime/host/study_text.h"
#include "runtime/host/value.h"
#include "runtime/host/variable_handle.h"

namespace studies {

// The fixed arguments that the studies pass below.
inline constexpr std::int32_t kNoDataNumber = 0;
inline constexpr std::int32_t kNumberHolder = 0;
inline constexpr std::int32_t kConstantCall = 2;

/// The memory of study objects and argument nodes.
class HostAllocator {
 public:
  /// A block aligned for any type. Never null: a host that has none throws.
  virtual void* Allocate(std::size_t size) = 0;
  /// Takes a block back, or null. The block of an object whose construction failed never comes.
  virtual void Free(void* block) = 0;

 protected:
  ~HostAllocator() = default;
};

/// What a study declares itself with, during `Create` unless a line says otherwise. Whatever these
/// operations return is the host's and must live as long as the study. Names are the study's, and
/// last while its library is loaded.
class HostServices {
 public:
  // A variable that the host stores. `index` counts the study's variables of all kinds from 0, and
  // `owner` is the function study, or null for a chart study.
  virtual VariableHandle<double>* NewNumberVariable(std::int32_t index, DeclFlags flags,
                                                    StudyRoot* owner, const char* name,
                                                    std::int32_t datanumber) = 0;
  virtual VariableHandle<bool>* NewBoolVariable(std::int32_t index, DeclFlags flags,
                                                StudyRoot* owner, const char* name,
                                                std::int32_t datanumber) = 0;
  virtual VariableHandle<StudyText>* NewTextVariable(std::int32_t index, DeclFlags flags,
                                                     StudyRoot* owner, const char* name,
                                                     std::int32_t datanumber) = 0;

  // A variable that the study stores. The host keeps `link` but must not call it yet.
  virtual void RegisterNumberVariable(HostLink<double>* link, std::int32_t index, DeclFlags flags,
                                      StudyRoot* owner, const char* name) = 0;
  virtual void RegisterBoolVariable(HostLink<bool>* link, std::int32_t index, DeclFlags flags,
                                    StudyRoot* owner, const char* name) = 0;
  virtual void RegisterTextVariable(HostLink<StudyText>* link, std::int32_t index, DeclFlags flags,
                                    StudyRoot* owner, const char* name) = 0;

  /// The first thing that a function study asks for: `study` is its address, with nothing built
  /// there yet. The last two arguments are those of `Create`, whole.
  virtual ReturnHolder* NewReturnHolder(std::int32_t kind, void* study, std::uint64_t creationword,
                                        std::uint64_t flags) = 0;
  /// Says that an argument of `second` reads the value of `first`.
  virtual void LinkCalls(FunctionCore* first, FunctionCore* second) = 0;
  /// During `Build`: says that no argument of `call` reads a variable.
  virtual void SetCallMode(FunctionCore* call, std::int32_t mode) = 0;
  /// At any time. Asked anew for each use, and not kept.
  virtual HostAllocator* Allocator() = 0;

  // What the user set the named input to. The studies have no defaults, so never null.
  virtual Value<double>* NumberInput(const char* name) = 0;
  virtual Value<StudyText>* TextInput(const char* name) = 0;

 protected:
  ~HostServices() = default;
};

}  // namespace studies
