#include "tests/support/recording_host.h"

#include <algorithm>

namespace studies::test {
namespace {

template <class T>
constexpr const char* kTypeName = std::is_same_v<T, double> ? "number"
                                  : std::is_same_v<T, bool> ? "bool"
                                                            : "text";

std::string Hex(std::uint64_t word) {
  std::ostringstream text;
  text << "0x" << std::hex << word;
  return text.str();
}

}  // namespace

Lines RecordingHost::Declarations() {
  Lines all;
  for (const auto& [head, tail] : declarations) all.push_back(tail ? head + tail() : head);
  return all;
}

void RecordingHost::LoadInitialValues() {
  for (const auto& load : loaders) load();
}

void RecordingHost::Declare(const std::string& head, std::function<std::string()> tail) {
  Note(head);
  declarations.emplace_back(head, std::move(tail));
}

std::string RecordingHost::Whose(const void* study) const {
  if (study == nullptr) return "nobody";
  return study == blocks.front() ? "self" : "stranger";
}

template <class Object, class... Arguments>
Object* RecordingHost::Make(Arguments&&... arguments) {
  const auto object = std::make_shared<Object>(*this, std::forward<Arguments>(arguments)...);
  objects.push_back(object);
  return object.get();
}

// Empty unless the argument is a value of T.
template <class T>
std::string RecordingHost::DescribeAs(AnyValue* argument) {
  auto* descriptor = static_cast<ArgumentDescriptor*>(DescriptorAfter(argument));
  auto* value = dynamic_cast<ValueBase<T>*>(descriptor);
  if (value == nullptr) return "";
  if (names.contains(value)) return "value " + names[value];
  if (names.contains(value->Unwrap())) return "ref " + names[value->Unwrap()];
  if (value->Kind() == ArgumentKind::Constant) return Show(*value->ValueAt(0));
  return Words(kTypeName<T>, "closure");
}

template <class T>
FunctionCore* RecordingHost::NewCall(const std::string& head, const std::string& name) {
  auto* call = Make<RecordedCall<T>>(name);
  FunctionCore* core = call;
  names[core] = names[call->ValueInterface()] = name;
  Declare(head, [this, call, core] {
    std::string list;
    for (const RecordedArgument& argument : call->arguments) {
      if (argument.slot == nullptr) continue;
      list += (list.empty() ? "" : ", ") + DescribeAs<double>(argument.slot) +
              DescribeAs<bool>(argument.slot) + DescribeAs<StudyText>(argument.slot) +
              argument.settings;
    }
    return modes[core] + " (" + list + ")" + call->barsback.settings + call->datanumber.settings;
  });
  return core;
}

FunctionCore* RecordingHost::OpenFunction(const char* name, StudyRoot* caller,
                                          std::uint64_t flags) {
  const std::string site = name + ('#' + std::to_string(++ordinals[name]));
  const std::string head = Words("call", site, Whose(caller), Hex(flags));
  if (site.starts_with("f_iffstring")) return NewCall<StudyText>(head, site);
  if (site.starts_with("f_ifflogic")) return NewCall<bool>(head, site);
  return NewCall<double>(head, site);
}

void RecordingHost::LinkCalls(FunctionCore* first, FunctionCore* second) {
  Declare(Words("link", names.at(first), names.at(second)));
}

void RecordingHost::SetCallMode(FunctionCore* call, std::int32_t mode) {
  Note("SetCallMode", names.at(call), mode);
  modes[call] += Words(" mode", mode);
}

std::string RecordingHost::DescribeVariable(std::int32_t index, DeclFlags flags, StudyRoot* owner,
                                            const char* name) const {
  return Words("variable", index, Show(StudyText(name)), Whose(owner), Hex(flags));
}

template <class T>
VariableHandle<T>* RecordingHost::NewVariable(const std::string& head, const char* name,
                                              std::int32_t number) {
  auto* variable = Make<RecordedVariable<T>>(name);
  names[variable->ValueObject()] = name;
  Declare(Words(head, kTypeName<T>, number == 0 ? "host" : "other data"), [variable] {
    return variable->initial != nullptr ? " = " + Show(*variable->initial->ValueAt(0)) : "";
  });
  return variable;
}

template <class T>
void RecordingHost::Register(HostLink<T>* link, const std::string& head, const char* name) {
  Declare(Words(head, kTypeName<T>, "study"),
          [link] { return " = " + Show(*link->Self()->ValueAt(0)); });
  loaders.emplace_back([this, link, name] {
    link->LoadInitial();
    names[link->Self()] = name;
  });
}

VariableHandle<double>* RecordingHost::NewNumberVariable(std::int32_t index, DeclFlags flags,
                                                         StudyRoot* owner, const char* name,
                                                         std::int32_t number) {
  return NewVariable<double>(DescribeVariable(index, flags, owner, name), name, number);
}

VariableHandle<bool>* RecordingHost::NewBoolVariable(std::int32_t index, DeclFlags flags,
                                                     StudyRoot* owner, const char* name,
                                                     std::int32_t number) {
  return NewVariable<bool>(DescribeVariable(index, flags, owner, name), name, number);
}

VariableHandle<StudyText>* RecordingHost::NewTextVariable(std::int32_t index, DeclFlags flags,
                                                          StudyRoot* owner, const char* name,
                                                          std::int32_t number) {
  return NewVariable<StudyText>(DescribeVariable(index, flags, owner, name), name, number);
}

void RecordingHost::RegisterNumberVariable(HostLink<double>* link, std::int32_t index,
                                           DeclFlags flags, StudyRoot* owner, const char* name) {
  Register(link, DescribeVariable(index, flags, owner, name), name);
}

void RecordingHost::RegisterBoolVariable(HostLink<bool>* link, std::int32_t index, DeclFlags flags,
                                         StudyRoot* owner, const char* name) {
  Register(link, DescribeVariable(index, flags, owner, name), name);
}

void RecordingHost::RegisterTextVariable(HostLink<StudyText>* link, std::int32_t index,
                                         DeclFlags flags, StudyRoot* owner, const char* name) {
  Register(link, DescribeVariable(index, flags, owner, name), name);
}

ReturnHolder* RecordingHost::NewReturnHolder(std::int32_t kind, void* study,
                                             std::uint64_t creationword, std::uint64_t flags) {
  Declare(Words("holder", kind, Whose(study), Hex(creationword), Hex(flags)));
  return &returnholder;
}

Value<double>* RecordingHost::NumberInput(const char* name) {
  Declare(Words("input", name, "number"));
  Value<double>* source = Make<RecordedValue<double>>(name, ArgumentKind::Constant);
  names[source] = name;
  return source;
}

Value<StudyText>* RecordingHost::TextInput(const char* name) {
  Declare(Words("input", name, "text"));
  Value<StudyText>* source = Make<RecordedValue<StudyText>>(name, ArgumentKind::Constant);
  names[source] = name;
  return source;
}

void* RecordingHost::Allocate(std::size_t size) {
  Note("Allocate", blocks.size());
  return blocks.emplace_back(memory.Allocate(size));
}

void RecordingHost::Free(void* block) {
  const auto latest = std::find(blocks.rbegin(), blocks.rend(), block);
  Note("Free", block == nullptr ? "null" : Words(blocks.rend() - latest - 1));
  memory.Free(block);
}

void RecordingHost::Bind(StudyContext* /*context*/, const char* path, const char* name,
                         void* holder, const Signature* signature, std::int32_t flag) {
  names[holder] = name + ('#' + std::to_string(++ordinals[name]));
  const bool empty = signature->pointer == nullptr && signature->count == 0;
  Declare(Words("bind", names[holder], path, empty ? "{}" : "{...}", flag));
}

void RecordingHost::Commit(StudyContext* /*context*/) { Declare("commit"); }

void* RecordingHost::FunctionPointer(void* holder) {
  const std::string& name = names.at(holder);
  Note("FunctionPointer", name);
  return externals.at(name.substr(0, name.find('#')));
}

void RecordingHost::BeginCall(void* holder, double numberfield, std::int32_t integerfield) {
  Note("BeginCall", names.at(holder), numberfield, integerfield);
}

void RecordingHost::EndCall(void* holder) { Note("EndCall", names.at(holder)); }

BarDataHandle* RecordingHost::Series(std::int32_t index) {
  Note("Series", index);
  return Make<RecordedSeries>(index);
}

std::int32_t RecordingHost::Print(std::int32_t mode, PrintSpecSource* specs, std::va_list* values) {
  Note("Print", mode);
  for (std::uint64_t i = 0; i < specs->Count(); ++i) {
    const PrintSpec& spec = *specs->At(i);
    const std::string value = spec.kind == PrintKind::Text ? va_arg(*values, const char*)
                                                           : Words(va_arg(*values, double));
    Note("item", static_cast<int>(spec.kind), spec.width, spec.decimals, value);
  }
  return 0;
}

}  // namespace studies::test
