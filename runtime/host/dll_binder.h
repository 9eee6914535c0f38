#pragma once

#include <cstdint>

namespace studies {

class StudyContext;

/// The parameters of an external function. The studies always pass an empty one.
struct Signature {
  Signature(const void* pointer, std::uint64_t count) : pointer(pointer), count(count) {}

  const void* pointer;
  std::uint64_t count;
};

static_assert(sizeof(Signature) == 16);

/// Binds and brackets the functions of external libraries. A `holder` is an address inside the
/// study that stands for one bound function. Nothing unbinds it: it ends with its study.
class DllBinder {
 public:
  /// Ends the `Bind` calls of one `Start`. Only then are their holders used.
  virtual void Commit(StudyContext* context) = 0;
  /// The bound function, which the study calls at once. Between `BeginCall` and `EndCall`.
  virtual void* FunctionPointer(void* holder) = 0;
  /// Before each call. The studies pass 0 for both fields.
  virtual void BeginCall(void* holder, double numberfield, std::int32_t integerfield) = 0;
  /// Follows every `BeginCall` that returned, also when a failure passes.
  virtual void EndCall(void* holder) = 0;
  /// During `Start`: ties `holder` to function `name` of the library at `path`, which the host
  /// keeps loaded while the study lives. `signature` ends when the call returns.
  virtual void Bind(StudyContext* context, const char* path, const char* name, void* holder,
                    const Signature* signature, std::int32_t flag) = 0;

 protected:
  ~DllBinder() = default;
};

}  // namespace studies
