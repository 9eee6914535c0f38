// The binary interface: what stands in which slot.

#include <gtest/gtest.h>

#include <bit>
#include <numeric>

#include "runtime/context/study_context.h"
#include "runtime/data/simple_variable.h"
#include "runtime/nodes/closure_node.h"
#include "runtime/nodes/constant_node.h"
#include "runtime/nodes/series_ref_node.h"
#include "tests/support/by_position.h"
#include "tests/support/counting_heap.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// A pointer to a virtual member holds its slot's byte offset plus 1, and a shift of the object.
template <class Member>
std::ptrdiff_t SlotOf(Member member) {
  // The cast needs a member pointer of exactly two machine words, as the Itanium C++ ABI lays it
  // out; another size does not compile.
  const auto [offset, shift] = std::bit_cast<std::array<std::ptrdiff_t, 2>>(member);
  // The third slot lies at byte 16 and is stored as 17, so (17 - 1) / 8 gives 2. A member that
  // needs the object shifted belongs to another base's table, and -1 matches no wanted slot.
  return shift == 0 ? (offset - 1) / 8 : -1;
}

// The members must be named in table order, since the wanted slots simply count up from first:
// with first at 3, two members have to stand in 3 and 4. A gap, a swap or a member from another
// table fails, and the slots found are printed.
testing::AssertionResult InSlotsFrom(std::ptrdiff_t first, auto... members) {
  const std::vector<std::ptrdiff_t> slots{SlotOf(members)...};
  std::vector<std::ptrdiff_t> wanted(slots.size());
  std::iota(wanted.begin(), wanted.end(), first);
  return testing::AssertionResult(slots == wanted) << testing::PrintToString(slots);
}

TEST(Tables, OfTheHost) {
  using H = StudyHost;
  // Callers on the other side of the interface go by position, so a virtual function added,
  // removed or moved in one of these classes shifts those behind it. A change here has to be made
  // on both sides together.
  EXPECT_TRUE(InSlotsFrom(
      0, &H::Builtins, &H::IndicatorObject, &H::OpenFunction, &H::DllBinder, &H::ExternalContext,
      &H::DefaultDataNumber, &H::PointValue, &H::DataName, &H::FirstTime, &H::PositionDirection,
      &H::PositionEntryPrice, &H::PositionQuantity, &H::ClosedProfit, &H::StrategyEntryPrice,
      &H::MaxContracts, &H::StrategyDirection, &H::StrategyPositionPrice, &H::StrategyQuantity,
      &H::BarInterval, &H::Print, &H::PushBarsBack, &H::PopBarsBack, &H::Services,
      &H::BeginEvaluation, &H::EndEvaluation, &H::BarData, &H::FinishBar));
  using S = HostServices;
  EXPECT_TRUE(InSlotsFrom(0, &S::NewNumberVariable, &S::NewBoolVariable, &S::NewTextVariable,
                          &S::RegisterNumberVariable, &S::RegisterBoolVariable,
                          &S::RegisterTextVariable, &S::NewReturnHolder, &S::LinkCalls,
                          &S::SetCallMode, &S::Allocator, &S::NumberInput, &S::TextInput));
  using B = BuiltinLibrary;
  EXPECT_TRUE(InSlotsFrom(0, &B::Round, &B::Abs, &B::WholePart, &B::DateToDays, &B::DaysToDate,
                          &B::CurrentDate, &B::CurrentTime, &B::NumToText, &B::LeftText,
                          &B::PrintStart, &B::TimeToMinutes, &B::MinutesToTime));
  using D = DllBinder;
  EXPECT_TRUE(
      InSlotsFrom(0, &D::Commit, &D::FunctionPointer, &D::BeginCall, &D::EndCall, &D::Bind));
  using R = ReturnHolder;
  EXPECT_TRUE(InSlotsFrom(0, &R::At, &R::SelectDataNumber, &R::TakeInteger, &R::TakeFlag,
                          &R::PrepareInputs, &R::IsConstant));
  using V = VariableHandle<double>;
  EXPECT_TRUE(InSlotsFrom(0, &V::SetInitial, &V::At, &V::ValueObject));
  EXPECT_TRUE(InSlotsFrom(0, &HostAllocator::Allocate, &HostAllocator::Free));
  EXPECT_TRUE(InSlotsFrom(0, &BarDataProvider::Series));
  EXPECT_TRUE(InSlotsFrom(0, &BarDataHandle::View));
  EXPECT_TRUE(InSlotsFrom(0, &BarSeriesView::At));
}

TEST(Tables, OfAStudy) {
  using S = StudyBase;
  EXPECT_TRUE(InSlotsFrom(0, &S::ReservedA, &S::ReservedB, &S::ReservedC, &S::ReservedBeforeBuild,
                          &S::Build, &S::Prepare, &S::Start, &S::CalcBar, &S::StudyFlag,
                          &S::ReservedAfterFlag));
  using F = FunctionInterface<double>;
  // The check begins at slot 3, so it says nothing about the three slots before it.
  EXPECT_TRUE(InSlotsFrom(3, &F::DataNumberSourceSlot, &F::BarsBackSourceSlot, &F::DataNumberSlot,
                          &F::BarsBackSlot, &F::ArgumentSlot, &F::Build, &F::Start,
                          &F::ForwardInteger, &F::Prepare, &F::ForwardFlag, &F::CalcBar,
                          &F::ReservedAfterCalcBar, &F::ReservedBeforeDescriptors,
                          &F::ArgumentDescriptor, &F::BarsBackDescriptor, &F::DataNumberDescriptor,
                          &F::EvaluateAt, &F::ValueInterface, &F::Context));
  using C = StudyContext;
  EXPECT_TRUE(InSlotsFrom(0, &C::RegisterInput, &C::RegisterSeries, &C::RegisterCachedVariable,
                          &C::CacheValidFlag, &C::Host, &C::ToleranceAddress, &C::HostLink));
  // The same two names stand in slots 5 and 6 of the context's table and in 0 and 1 of this one,
  // so each table needs its own check.
  EXPECT_TRUE(InSlotsFrom(0, &ContextAccess::ToleranceAddress, &ContextAccess::HostLink));
  using I = InputBase;
  EXPECT_TRUE(InSlotsFrom(0, &I::Refresh, &I::SourceSlot, &I::SourceDescriptor,
                          &I::ForwardReservedHook, &I::ForwardReservedTail));
  EXPECT_TRUE(InSlotsFrom(0, &HostLink<bool>::LoadInitial, &HostLink<bool>::Self));
  EXPECT_TRUE(InSlotsFrom(0, &PrintSpecSource::At, &PrintSpecSource::Count));
}

TEST(Tables, OfValuesAndNodes) {
  using V = ValueBase<StudyText>;
  EXPECT_TRUE(InSlotsFrom(0, &V::ValueAt, &V::Unwrap, &V::Resolve, &V::Reserved, &V::ReservedHook,
                          &V::ReservedTail));
  using D = ArgumentDescriptor;
  EXPECT_TRUE(InSlotsFrom(0, &D::IsConstant, &D::Kind, &D::AddDependency, &D::SetConstantFlag));
  using C = ConstantNode<bool>;
  // Nodes are checked from slot 2, because a virtual destructor takes two slots in this ABI, the
  // second of which also frees the object. The order is the node's own: Kind comes before
  // IsConstant here, but after it in ArgumentDescriptor, so neither list can be derived from the
  // other.
  EXPECT_TRUE(InSlotsFrom(2, &C::ValueAt, &C::Kind, &C::IsConstant));
  using R = SeriesRefNode<bool>;
  EXPECT_TRUE(InSlotsFrom(2, &R::ValueAt, &R::Unwrap, &R::IsConstant, &R::Kind, &R::Resolve));
  using K = ClosureValueNode<bool>;
  EXPECT_TRUE(InSlotsFrom(2, &K::AddDependency, &K::SetConstantFlag, &K::IsConstant, &K::ValueAt));
}

TEST(Tables, ADescriptorDirectlyFollowsItsValue) {
  RecordingHost host;
  StudyContext context(&host, 0);
  ConstantNode<double> constant(2.5);
  SimpleVariable<double> variable(context, 0, 0, nullptr, "v");
  SeriesRefNode<double> reference(&variable, 1);
  variable() = 7;

  // The kinds are written as bare numbers, 2 for the constant and 1 for the variable and the
  // reference, so that renumbering the enumeration fails here. The reference has an offset of 1
  // and is still expected to read the variable's 7.
  const std::array<std::tuple<Value<double>*, double, bool, std::int32_t>, 3> cases{
      {{&constant, 2.5, true, 2}, {&variable, 7, false, 1}, {&reference, 7, false, 1}}};
  for (const auto& [value, number, isconstant, kind] : cases) {
    // Slot 0 is ValueAt and gets 0.0 as its bars back; slot 3 is Reserved and has to answer 0. In
    // the descriptor, slot 0 is IsConstant and slot 1 is Kind.
    EXPECT_EQ(*CallSlot<double*>(value, 0, 0.0), number);
    EXPECT_EQ(CallSlot<std::uintptr_t>(value, 3), 0);
    EXPECT_EQ(CallSlot<bool>(DescriptorAfter(value), 0), isconstant);
    EXPECT_EQ(CallSlot<std::int32_t>(DescriptorAfter(value), 1), kind);
  }
}

TEST(Tables, ANodesSecondSlotDeletesItThroughTheRunner) {
  const std::int64_t before = TestHeap()->live;
  // The block must come from the runner's allocator, because slot 1 will give it back there; a
  // plain new would pair two different heaps.
  OwnedNode* node = ::new (_EL_malloc(sizeof(ConstantNode<StudyText>)))
      ConstantNode<StudyText>("long enough for a block of its own");
  // One block is the node and the other its text, which is too long to be kept inside the object.
  EXPECT_EQ(TestHeap()->live, before + 2);
  // This destroys the text and then frees the node, so node must not be used afterwards.
  CallSlot(node, 1);
  EXPECT_EQ(TestHeap()->live, before);
}

}  // namespace
}  // namespace studies::test
