// The base of the function studies, driven by table position alone.

#include "functions/function_study.h"

#include <gmock/gmock.h>

#include "runtime/data/input.h"
#include "runtime/study/study_factory.h"
#include "tests/support/by_position.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// Positions in the virtual table, counted from 0. The explicit values 10 and 16 skip entries that
// these tests do not call. A wrong number would call another function with the wrong signature, so
// an added entry must not shift the rest.
enum Slot {
  kDataNumberSourceSlot = 3,
  kBarsBackSourceSlot,
  kDataNumberSlot,
  kBarsBackSlot,
  kArgumentSlot,
  kForwardInteger = 10,
  kPrepare,
  kForwardFlag,
  kArgumentDescriptor = 16,
  kBarsBackDescriptor,
  kDataNumberDescriptor,
  kEvaluateAt,
  kValueInterface,
  kContext,
  kIsConstant,
  kKind,
  kEvaluateValue,
};

// Doubling makes results easy to trace: the argument 21 gives 42.
struct Twice final : FunctionStudy {
  Twice(StudyHost* host, std::uint64_t word, std::uint64_t flags)
      : FunctionStudy(host, word, flags) {}
  void Build() override {}
  void Start() override {}
  void CalcBar() override { ReturnCell() = 2 * input(); }

  Input<double> input{*this};
};

struct Function : testing::Test {
  ~Function() override { DeleteStudy<Twice>(&host, study); }

  // Follows the order a host must keep: first the source goes into the argument slot, then the
  // study is prepared. The notes are dropped, so a test sees only what comes after.
  void Prepare() {
    *CallSlot<AnyValue**>(study, kArgumentSlot, 0U) = AsArgument(&argument);
    CallSlot(study, kPrepare, true);
    host.Take();
  }

  /// What an evaluation asks of the host round the calculation.
  Lines Brackets(double x) {
    // The result is ignored here. Reads of the argument, the sources and the result cell are
    // filtered out, which leaves the bracket and the choice of data number.
    CallSlot<double*>(study, kEvaluateAt, x);
    return host.TakeWithout({"argument", "source", "holder.At"});
  }

  RecordingHost host;
  RecordedValue<double> argument{host, "argument", ArgumentKind::Computed, 21};
  // The high halves of both words are set on purpose, to show where they survive and where they
  // are cut off.
  StudyRoot* study = NewStudy<Twice>(&host, 0xAB'0000'0001, 0xCD'0000'0004);
};

TEST_F(Function, AsksForItsHolderFirstAndWithTheWholeWords) {
  EXPECT_EQ(host.TakeWithout({"BarData", "Series"}),
            (Lines{"Allocate 0", "holder 0 self 0xab00000001 0xcd00000004", "Builtins",
                   "DefaultDataNumber"}));
  // The holder received both 64-bit words whole, but the context keeps only the low half of the
  // flags: 0xCD00000004 becomes 0x4.
  EXPECT_EQ(CallSlot<StudyContext*>(study, kContext)->declflags, 0x4);
}

TEST_F(Function, ShowsItsInputsToTheHolderBeforeTheyBind) {
  EXPECT_EQ(CallSlot<void*>(study, kArgumentDescriptor, 0U), nullptr);
  // Twice has a single input, so index 1 is the first one out of range.
  EXPECT_THROW(CallSlot<void*>(study, kArgumentSlot, 1U), std::out_of_range);
  EXPECT_THROW(CallSlot<void*>(study, kArgumentDescriptor, 1U), std::out_of_range);

  argument.kind = ArgumentKind::Constant;
  Prepare();
  CallSlot(study, kPrepare, true);
  // The holder's note comes before the read of the constant. By then the holder has been shown the
  // inputs and could still change their sources.
  EXPECT_EQ(host.TakeWithout({"series"}), (Lines{"holder.PrepareInputs 1", "argument.ValueAt 0"}));
  const void* stored = *host.returnholder.inputs[0]->SourceSlot();
  // The slot holds the address of the Value<double> part, which need not be the address of the
  // whole object, so the cast is needed before comparing untyped pointers.
  EXPECT_EQ(stored, static_cast<Value<double>*>(&argument));
  EXPECT_EQ(CallSlot<void*>(study, kArgumentDescriptor, 0U), DescriptorOf<double>(&argument));
}

TEST_F(Function, CopiesAConstantOnlyWhenPreparedToCache) {
  argument.kind = ArgumentKind::Constant;
  Prepare();
  argument.value = 5;
  // Still twice the 21 that was copied during Prepare. After preparing with false, the next
  // evaluation reads the source itself and gives 2 * 6.
  EXPECT_EQ(*CallSlot<double*>(study, kEvaluateAt, 0.0), 42);
  CallSlot(study, kPrepare, false);
  argument.value = 6;
  EXPECT_EQ(*CallSlot<double*>(study, kEvaluateAt, 0.0), 12);
}

TEST_F(Function, IsBracketedOnlyOffTheCurrentBarOrDataStream) {
  Prepare();
  host.defaultnumber = 5;
  // Negative zero equals zero, so it counts as the current bar and gets no bracket. Data number 0
  // stands for the host's default, here 5.
  EXPECT_EQ(Brackets(-0.0), Lines{"holder.SelectDataNumber 5"});

  *CallSlot<double*>(study, kBarsBackSlot) = 2;
  // The bars asked for are added to the study's own slot: 1 + 2 = 3.
  EXPECT_EQ(Brackets(1),
            (Lines{"BeginEvaluation 0 self 3 0", "holder.SelectDataNumber 5", "EndEvaluation"}));

  *CallSlot<std::int32_t*>(study, kDataNumberSlot) = -1;
  // Here the bars cancel out, -2 + 2 = 0, yet the data number -1 alone calls for a bracket. A data
  // number other than 0 is passed to the holder less one, so -1 becomes -2.
  EXPECT_EQ(Brackets(-2),
            (Lines{"BeginEvaluation 0 self 0 -1", "holder.SelectDataNumber -2", "EndEvaluation"}));

  RecordedValue<double> back(host, "source", ArgumentKind::Computed, 7);
  RecordedValue<std::int32_t> number(host, "source", ArgumentKind::Computed, 1);
  EXPECT_EQ(CallSlot<void*>(study, kBarsBackDescriptor), nullptr);
  *CallSlot<Value<double>**>(study, kBarsBackSourceSlot) = &back;
  *CallSlot<Value<std::int32_t>**>(study, kDataNumberSourceSlot) = &number;
  EXPECT_EQ(CallSlot<void*>(study, kBarsBackDescriptor), DescriptorAfter(&back));
  EXPECT_EQ(CallSlot<void*>(study, kDataNumberDescriptor), DescriptorAfter(&number));
  // Sources take precedence over the slots set earlier: 7 replaces 2 bars back, and data number 1
  // replaces -1 and is selected as 0.
  EXPECT_EQ(Brackets(0),
            (Lines{"BeginEvaluation 0 self 7 1", "holder.SelectDataNumber 0", "EndEvaluation"}));
}

TEST_F(Function, EndsTheEvaluationBeforeItReadsTheResultAndWhenAFailurePasses) {
  Prepare();
  CallSlot<double*>(study, kEvaluateAt, 1.0);
  // The first At 0 is the calculation writing its result inside the bracket. The second reads it
  // and has to come after EndEvaluation.
  EXPECT_EQ(host.Take(),
            (Lines{"BeginEvaluation 0 self 1 0", "holder.SelectDataNumber 0", "argument.ValueAt 0",
                   "holder.At 0", "EndEvaluation", "holder.At 0"}));
  host.failon = "argument";
  EXPECT_THROW(CallSlot<double*>(study, kEvaluateAt, 1.0), Injected);
  EXPECT_EQ(host.Take().back(), "EndEvaluation");
}

TEST_F(Function, HoldsTenResultsHoweverItIsRead) {
  Prepare();
  void* value = CallSlot<void*>(study, kValueInterface);
  const double* first = CallSlot<double*>(study, kEvaluateAt, 0.0);
  argument.value = 1;
  // With the first evaluation these nine fill all ten places, so the first result still reads 42.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(*CallSlot<double*>(study, kEvaluateValue, 0.0), 2);
  EXPECT_EQ(*first, 42);
  // The eleventh evaluation reuses the first place. A returned pointer therefore keeps its value
  // for nine further evaluations, counted over all three ways of reading.
  EXPECT_EQ(CallSlot<double*>(value, 0, 0.0), first);
  EXPECT_EQ(*first, 2);
}

TEST_F(Function, LeavesTheRestToItsHolder) {
  host.Take();
  void* descriptor = DescriptorAfter(CallSlot<void*>(study, kValueInterface));
  // This number is above the largest signed 32-bit value, so it would turn negative if it were
  // forwarded as a signed one.
  CallSlot(study, kForwardInteger, 4000000000U);
  CallSlot(study, kForwardFlag, true);
  EXPECT_TRUE(CallSlot<bool>(study, kIsConstant));
  EXPECT_TRUE(CallSlot<bool>(descriptor, 0));
  EXPECT_EQ(CallSlot<std::int32_t>(study, kKind), 1);
  EXPECT_EQ(CallSlot<std::int32_t>(descriptor, 1), 1);
  // The study answers both questions about its kind by itself. Only the two about being constant
  // reach the holder.
  EXPECT_EQ(host.Take(), (Lines{"holder.TakeInteger 4000000000", "holder.TakeFlag 1",
                                "holder.IsConstant", "holder.IsConstant"}));
}

}  // namespace
}  // namespace studies::test
