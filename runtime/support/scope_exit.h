#pragma once

#include <utility>

namespace studies {

/// Runs an action when the scope ends, whether it is left normally or by a failure.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  // The action calls the host, whose failures are the host's to catch.
  ~ScopeExit() noexcept(false) { action(); }

 private:
  Action action;
};

}  // namespace studies
