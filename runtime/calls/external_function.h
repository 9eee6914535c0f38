#pragma once

#include <cstdint>

#include "runtime/context/study_context.h"
#include "runtime/host/dll_binder.h"
#include "runtime/host/study_host.h"

namespace studies {

template <class Result>
struct ExternalFunction;

/// The binder's bracket around one call, closed also when a failure passes.
template <class Result>
class [[nodiscard]] ExternalCall {
 public:
  explicit ExternalCall(ExternalFunction<Result>& holder) : holder(holder) { Begin(); }
  ExternalCall(const ExternalCall&) = delete;
  ExternalCall& operator=(const ExternalCall&) = delete;
  ~ExternalCall() noexcept(false) { End(); }

 private:
  void Begin() {
    holder.host->DllBinder()->BeginCall(&holder, holder.numberfield, holder.integerfield);
  }
  void End() { holder.host->DllBinder()->EndCall(&holder); }

  ExternalFunction<Result>& holder;
};

/// The holder of one function of an external library. The binder knows it by its address.
template <class Result>
struct ExternalFunction {
  ExternalFunction() = default;
  ExternalFunction(const ExternalFunction&) = delete;
  ExternalFunction& operator=(const ExternalFunction&) = delete;

  void* Pointer() { return host->DllBinder()->FunctionPointer(this); }

  /// Calls a function of two texts.
  Result Call(const char* first, const char* second) {
    return Bracketed<const char*, const char*>([&](auto* bound) { return bound(first, second); });
  }

  /// Calls a function that takes the external context, then arguments of exactly these types.
  template <class... Arguments>
  Result CallInContext(Arguments... arguments) {
    return Bracketed<ExternalContext*, Arguments...>(
        [&](auto* bound) { return bound(host->ExternalContext(), arguments...); });
  }

  StudyHost* host = nullptr;
  const std::int32_t integerfield = 0;
  const double numberfield = 0;
  Result lastresult{};

 private:
  template <class... Parameters, class Invoke>
  Result Bracketed(Invoke invoke) {
    const ExternalCall bracket(*this);
    lastresult = invoke(reinterpret_cast<Result (*)(Parameters...)>(Pointer()));
    return lastresult;
  }
};

template <class Result>
void BindExternalFunction(ExternalFunction<Result>& holder, StudyContext* context, StudyHost* host,
                          const char* path, const char* name, const Signature& signature,
                          std::int32_t flag) {
  holder.host = host;
  host->DllBinder()->Bind(context, path, name, &holder, &signature, flag);
}

/// A holder with the name of its function.
template <class Result>
struct Import {
  Import(ExternalFunction<Result>& holder, const char* name) : holder(holder), name(name) {}

  ExternalFunction<Result>& holder;
  const char* name;
};

/// A study's whole `Start`: binds each function of the library at `path`, then commits.
template <class... Results>
void BindLibrary(StudyContext* study, const char* path, Import<Results>... imports) {
  constexpr std::int32_t kNoFlag = 0;
  const Signature empty(nullptr, 0);
  (BindExternalFunction(imports.holder, study, study->host, path, imports.name, empty, kNoFlag),
   ...);
  study->host->DllBinder()->Commit(study);
}

}  // namespace studies
