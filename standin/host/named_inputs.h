#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "runtime/host/study_text.h"
#include "runtime/host/value.h"

namespace studies::standin {

/// The inputs as the user wrote them, by name.
using InputTexts = std::map<std::string, std::string>;

/// Hands a study its inputs. Only the study knows their names and types, so what is wrong with them
/// is gathered while it is created and reported in one go.
class NamedInputs {
 public:
  explicit NamedInputs(InputTexts given) : given(std::move(given)) {}

  Value<double>* Number(const std::string& name);
  Value<StudyText>* Text(const std::string& name);

  /// Throws `BadInput` if an input was missing or no number, or was given and never asked for.
  void Check() const;

 private:
  template <class T>
  class Constant final : public ValueBase<T> {
   public:
    explicit Constant(T value) : value(std::move(value)) {}
    const T* ValueAt(double /*barsback*/) override { return &value; }
    bool IsConstant() override { return true; }
    ArgumentKind Kind() override { return ArgumentKind::Constant; }

   private:
    T value;
  };

  std::optional<std::string> Take(const std::string& name);

  InputTexts given;
  std::set<std::string> asked;
  std::string problems;
  std::deque<Constant<double>> numbers;
  std::deque<Constant<StudyText>> texts;
};

}  // namespace studies::standin
