#pragma once

#include <concepts>
#include <cstdint>

#include "runtime/host/context_interface.h"
#include "runtime/host/study_host.h"
#include "runtime/host/study_text.h"
#include "runtime/host/value.h"

namespace studies {

/// A read-only parameter that reads its source directly, or the series behind it.
template <class T>
class BoundInput : public InputBase {
 public:
  explicit BoundInput(ContextInterface& context) { context.RegisterInput(this); }
  BoundInput(const BoundInput&) = delete;
  BoundInput& operator=(const BoundInput&) = delete;

  void Refresh(bool on) override { Bind(on); }
  AnyValue** SourceSlot() override { return &source; }
  ArgumentDescriptor* SourceDescriptor() override { return DescriptorOf(Source()); }

  void ForwardReservedHook(std::int32_t value) override {
    if (provider != nullptr) BaseOf(provider)->ReservedHook(value);
  }
  void ForwardReservedTail() override {
    if (provider != nullptr) BaseOf(provider)->ReservedTail();
  }

  Value<T>* Source() const { return AsValue<T>(source); }
  const T* ProviderValueAt(double barsback) const { return provider->ValueAt(offset + barsback); }

 protected:
  ~BoundInput() = default;

  void Bind(bool follow) {
    provider = BaseOf(Source())->Unwrap();
    offset = 0;
    if (follow && ProviderIs(ArgumentKind::Reference))
      provider = BaseOf(provider)->Resolve(&offset);
  }

  bool ProviderIs(ArgumentKind kind) const { return DescriptorOf(provider)->Kind() == kind; }

  Value<T>* provider = nullptr;
  double offset = 0;
  AnyValue* source = nullptr;
};

/// An input that copies a constant when it binds. A function study's inputs take the caller's
/// arguments in the order in which they are declared.
template <class T>
class Input : public BoundInput<T> {
 public:
  using BoundInput<T>::BoundInput;

  void Refresh(bool on) override { Bind(on); }

  const T* ValuePointer(double barsback) const {
    return constantcached ? &constant : this->ProviderValueAt(barsback);
  }

  StudyText ReadText(double barsback) const requires std::same_as<T, StudyText> {
    return *ValuePointer(barsback);
  }
  double ReadNumber(double barsback) const requires std::same_as<T, double> {
    return *ValuePointer(barsback);
  }

  /// The value on the current bar. A text is not copied.
  decltype(auto) operator()() const {
    if constexpr (std::same_as<T, double>) {
      return ReadNumber(0);
    } else {
      return *ValuePointer(0);
    }
  }

 private:
  void Bind(bool follow) {
    constantcached = false;
    BoundInput<T>::Bind(follow);
    if (follow && this->ProviderIs(ArgumentKind::Constant)) {
      constant = *this->provider->ValueAt(0);
      constantcached = true;
    }
  }

  bool constantcached = false;
  T constant{};
};

/// An input of a chart study, whose source the host gives by name.
template <class T>
class NamedInput final : public Input<T> {
 public:
  NamedInput(ContextInterface& context, const char* name) : Input<T>(context) {
    HostServices* services = context.Host()->Services();
    if constexpr (std::same_as<T, StudyText>) {
      this->source = AsArgument(services->TextInput(name));
    } else {
      this->source = AsArgument(services->NumberInput(name));
    }
  }
};

}  // namespace studies
