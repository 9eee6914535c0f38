#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "runtime/context/study_context.h"
#include "runtime/data/cached_variable.h"
#include "runtime/data/simple_variable.h"
#include "runtime/data/variable_ref.h"
#include "runtime/data/variable_services.h"
#include "runtime/nodes/constant_node.h"
#include "runtime/study/owners.h"
#include "runtime/support/runner_list.h"

// Lets a study declare each variable in one line, initial value included:
//
//   VariableTable   variables{this};
//   History<double> actmode{variables, 8, "actmode", DeclBar, 1};
//
// The line registers the variable when the study is constructed; `Build` then calls
// `variables.SetInitialValues()`. Whatever its kind, a variable is read and written as `actmode()`,
// and one with history is read a bar back as `actmode[1]`.

namespace studies {

/// What every declared variable is, whatever its kind and type.
class DeclaredVariable {
 public:
  /// Gives the variable the initial value of its declaration, if that has one.
  virtual void SetDeclaredInitial(OwnedNodeList& nodes) = 0;

 protected:
  ~DeclaredVariable() = default;
};

class VariableTable {
 public:
  template <class Study>
  explicit VariableTable(Study* study) : context(*study), owner(VariableOwnerOf(study)) {}

  /// In the order of declaration.
  void SetInitialValues() {
    for (DeclaredVariable* variable : declared) variable->SetDeclaredInitial(context.ownednodes);
  }

 private:
  template <template <class> class Storage, class T, DeclFlags Reach>
  friend class Declared;

  DeclFlags Flags(DeclFlags bits) const { return static_cast<DeclFlags>(context.declflags) | bits; }

  template <class T>
  VariableHandle<T>* NewHandle(std::int32_t index, DeclFlags bits, const char* name) {
    HostServices* services = context.host->Services();
    return (services->*VariableServices<T>::kNew)(index, Flags(bits), owner, name, kNoDataNumber);
  }

  StudyContext& context;
  StudyRoot* owner;
  RunnerList<DeclaredVariable*> declared;
};

template <template <class> class Storage, class T, DeclFlags Reach>
class Declared final : public Storage<T>, public DeclaredVariable {
  static constexpr bool kStudyStored = std::is_same_v<Storage<T>, SimpleVariable<T>>;
  using Initial = std::optional<std::conditional_t<std::is_same_v<T, StudyText>, const char*, T>>;

 public:
  Declared(VariableTable& table, std::int32_t index, const char* name, DeclFlags bits,
           Initial literal = {}) requires(kStudyStored)
      : Storage<T>(table.context, index, table.Flags(Reach | bits), table.owner, name),
        literal(literal) {
    table.declared.Append(this);
  }

  Declared(VariableTable& table, std::int32_t index, const char* name, DeclFlags bits,
           Initial literal = {}) requires(!kStudyStored)
      : Storage<T>(table.NewHandle<T>(index, Reach | bits, name), table.context), literal(literal) {
    table.declared.Append(this);
  }

  /// The variable as the source of a reference argument.
  Value<T>* Source() {
    if constexpr (kStudyStored) {
      return this;
    } else {
      return this->ValueObject();
    }
  }

 private:
  void SetDeclaredInitial(OwnedNodeList& nodes) override {
    if (!literal) return;
    if constexpr (kStudyStored) {
      this->SetInitialExpression(KeepConstant(nodes, *literal));
    } else {
      this->SetInitial(KeepConstant(nodes, *literal));
    }
  }

  Initial literal;
};

template <class T>
using Cached = Declared<CachedVariable, T, DeclCurrent>;
template <class T>
using History = Declared<VariableRef, T, DeclHistory>;
template <class T>
using Simple = Declared<SimpleVariable, T, DeclCurrent>;

}  // namespace studies
