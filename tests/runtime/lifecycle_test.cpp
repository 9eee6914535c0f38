// A chart study from its creation to its end, and its context.

#include <gmock/gmock.h>

#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/chart_study_bases.h"
#include "runtime/study/study_factory.h"
#include "tests/support/by_position.h"
#include "tests/support/counting_heap.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// Works over either chart study base, so that one body serves the strategy and the indicator. It
// has a variable stored by the host, one stored in the study, and an input.
template <class Base>
struct SmallStudy final : Base {
  SmallStudy(StudyHost* host, DeclFlags flags) : Base(host, flags) {}

  void Build() override { variables.SetInitialValues(); }
  void Start() override {}
  // The this-> is required: Close comes from a base that depends on the template parameter, and
  // plain lookup would not find it.
  void CalcBar() override { total() += this->Close(); }

  VariableTable variables{this};
  Cached<double> total{variables, 0, "total", DeclBar, 0};
  // A text of this length takes a heap block, so a copy that is not released shows up in the live
  // count.
  Simple<StudyText> note{variables, 1, "note", DeclIntrabar, "long enough for a block"};
  NamedInput<double> limit{*this, "limit"};
};

using Strategy = SmallStudy<StrategyStudyBase>;
using Indicator = SmallStudy<IndicatorStudyBase>;

// Positions in the virtual table, from 4 for kBuild up to 8 for kStudyFlag.
enum Slot { kBuild = 4, kPrepare, kStart, kCalcBar, kStudyFlag };

// Puts the lines for each of the 28 bar series between a fixed beginning and end. The first
// parameter is taken by value because it is also the result.
Lines Around(Lines before, const std::function<Lines(int)>& eachseries, const Lines& after) {
  for (int i = 0; i < 28; ++i) {
    for (const std::string& line : eachseries(i)) before.push_back(line);
  }
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

TEST(Lifecycle, AHostDrivesAStudyByPosition) {
  RecordingHost host;
  const std::int64_t before = TestHeap()->live;

  StudyRoot* study = NewStudy<Indicator>(&host, 99, 0xFFFF'0000'8000'0004);
  // Only the low 32 bits of the word passed at creation are kept as flags.
  EXPECT_EQ(static_cast<Indicator*>(study)->declflags, 0x8000'0004);
  EXPECT_EQ(host.Take(),
            Around({"Allocate 0", "Builtins"},
                   [](int i) {
                     return Lines{"BarData", Words("Series", i)};
                   },
                   {"IndicatorObject", R"(variable 0 "total" nobody 0x80000015 number host)",
                    R"(variable 1 "note" nobody 0x80000025 text study)", "input limit number"}));

  CallSlot(study, kBuild);
  EXPECT_EQ(host.Take(), (Lines{"Allocate 1", "total.SetInitial", "Allocate 2"}));

  // Bar data, inputs, cached variables: whatever the order in which they were declared.
  for (int round = 0; round < 2; ++round) {
    CallSlot(study, kPrepare);
    // Both rounds must give the same notes: preparing again binds everything anew and registers
    // nothing twice. The text variable leaves no note because it is stored in the study.
    EXPECT_EQ(host.Take(),
              Around({}, [](int i) { return Lines{"series" + std::to_string(i) + ".View 0"}; },
                     {"limit.ValueAt 0", "total.At 0"}));
  }

  host.LoadInitialValues();
  CallSlot(study, kStart);
  CallSlot(study, kCalcBar);
  EXPECT_EQ(CallSlot<std::uint8_t>(study, kStudyFlag), 0);
  // Only the close is asked for. The running total is reached through the pointer taken during the
  // last preparation.
  EXPECT_EQ(host.Take(), Lines{"series3.At 0"});

  DeleteStudy<Indicator>(&host, study);
  // The two blocks taken in Build go back first, and the study's own block 0 last, since the
  // destructor still needs it.
  EXPECT_EQ(host.Take(), (Lines{"Free 1", "Free 2", "Free 0"}));
  EXPECT_EQ(TestHeap()->live, before);
}

TEST(Lifecycle, AStrategyAsksForNoIndicatorObjectAndANullStudyIsOnlyFreed) {
  RecordingHost host;
  DeleteStudy<Strategy>(&host, NewStudy<Strategy>(&host, 0, 0));
  EXPECT_THAT(host.Take(), testing::Not(testing::Contains("IndicatorObject")));

  DeleteStudy<Strategy>(&host, nullptr);
  EXPECT_EQ(host.Take(), Lines{"Free null"});
}

TEST(Lifecycle, AFailedConstructionLeavesOnlyTheStudysOwnBlock) {
  // The failures fall at different depths of the construction: in the context, in the indicator
  // base, and among the study's own members.
  for (const char* failing : {"Series 9", "IndicatorObject", "variable 1", "input"}) {
    RecordingHost host;
    host.failon = failing;
    const std::int64_t before = TestHeap()->live;
    EXPECT_THROW(NewStudy<Indicator>(&host, 0, 0), Injected) << failing;
    // C++ destroys the members already built when a constructor throws, so only the block for the
    // study itself stays out.
    EXPECT_EQ(host.memory.BlocksOut(), 1);
    EXPECT_EQ(TestHeap()->live, before + 1);
  }
}

TEST(Context, ASeriesUsesItsCachedViewOnlyWhileThatIsValid) {
  RecordingHost host;
  StudyContext context(&host, 0);
  const auto asks = [&](std::int32_t selector) {
    host.Take();
    context.barseries[6].At(selector);
    return !host.Take().empty();
  };

  EXPECT_TRUE(asks(0));
  context.NotifyAll(true);
  EXPECT_FALSE(asks(0));
  // The cached view answers selector 0 alone; any other still goes to the host.
  EXPECT_TRUE(asks(1));
  context.cachevalid = false;
  EXPECT_TRUE(asks(0));
  // The view survives a spell of being invalid: setting the flag again is enough, without another
  // notification.
  context.cachevalid = true;
  EXPECT_FALSE(asks(0));

  context.cachevalid = false;
  // Notifying with false sets cachevalid back to true but drops the view itself, so the series has
  // to ask again.
  context.NotifyAll(false);
  EXPECT_TRUE(context.cachevalid);
  EXPECT_TRUE(asks(0));
}

TEST(Context, AWalkDoesNotVisitWhatRegistersDuringIt) {
  struct Breeder final : Refreshable {
    explicit Breeder(StudyContext& context) : context(context) {}
    void Refresh(bool) override {
      ++visits;
      // Nine additions per visit would keep a walk going for ever if it looked up the length of
      // the list anew each time.
      for (int i = 0; i < 9; ++i) context.RegisterCachedVariable(this);
    }
    StudyContext& context;
    int visits = 0;
  };

  RecordingHost host;
  StudyContext context(&host, 0);
  Breeder breeder(context);
  context.RegisterCachedVariable(&breeder);
  context.RegisterCachedVariable(&breeder);
  context.NotifyAll(true);
  // One object registered twice is visited twice, as duplicates are kept. The 18 entries added on
  // the way wait for the next walk.
  EXPECT_EQ(breeder.visits, 2);
}

}  // namespace
}  // namespace studies::test
