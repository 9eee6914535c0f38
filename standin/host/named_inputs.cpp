/*
 * Gives a study its inputs as constants while it is being created. Number and Text record each
 * name asked for and note what is wrong, and Check turns the notes into one error.
 */
#include "standin/host/named_inputs.h"

#include "standin/files/fields.h"
#include "standin/host/bad_input.h"

namespace studies::standin {
namespace {

void Note(std::string& problems, const std::string& name, const std::string& cause) {
  if (!problems.empty()) problems += "; ";
  problems += "input " + name + ": " + cause;
}

}  // namespace

Value<double>* NamedInputs::Number(const std::string& name) {
  std::optional<double> number;
  if (const auto text = Take(name)) {
    number = ParseNumber(*text);
    if (!number) Note(problems, name, NotANumber(*text));
  }
  // A bad or missing number becomes 0 so that creation can go on and find further problems. The
  // deque keeps earlier pointers valid as it grows.
  return &numbers.emplace_back(number.value_or(0));
}

Value<StudyText>* NamedInputs::Text(const std::string& name) {
  return &texts.emplace_back(StudyText(Take(name).value_or("")));
}

void NamedInputs::Check() const {
  // Unknown inputs show only once the study has asked for all of its own, so Check has to follow
  // its creation.
  std::string all = problems;
  for (const auto& [name, text] : given) {
    if (!asked.contains(name)) Note(all, name, "unknown to this study");
  }
  if (!all.empty()) throw BadInput(all);
}

std::optional<std::string> NamedInputs::Take(const std::string& name) {
  asked.insert(name);
  if (given.contains(name)) return given.at(name);
  Note(problems, name, "missing");
  return std::nullopt;
}

}  // namespace studies::standin
