// What each library tells a host about itself. A host may have stored data under these names and
// indexes, so the files in declarations/ change only on purpose. Their lines read:
//
//   call SITE CALLER FLAGS [mode] (argument [needs dependency] [constant flag], ...) [two flags]
//   variable INDEX NAME OWNER FLAGS TYPE STORAGE = INITIAL

#include <gtest/gtest.h>

#include "standin/host/study_instance.h"
#include "tests/support/recording_host.h"
#include "tests/support/scenario.h"

namespace studies::test {
namespace {

double NewList(ExternalContext* /*context*/) { return 17; }

template <class Study>
void BuildAndStart(StudyRoot& study) {
  static_cast<Study&>(study).Build();
  static_cast<Study&>(study).Start();
}

struct Declarations : testing::TestWithParam<std::string> {};

TEST_P(Declarations, AreThoseOnFile) {
  RecordingHost host;
  host.externals["ListN_New"] = reinterpret_cast<void*>(&NewList);
  const auto study = standin::CreateStudy(Libraries().Open(GetParam()), &host);
  if (GetParam().starts_with("f__")) {
    BuildAndStart<FunctionCore>(*study);
  } else {
    BuildAndStart<StudyBase>(*study);
  }
  host.LoadInitialValues();

  const Lines found = host.Declarations();
  const Lines wanted = ReadLines(DECLARATIONS_FOLDER "/" + GetParam() + ".txt");
  ASSERT_EQ(found.size(), wanted.size());
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], wanted[i]);
}

INSTANTIATE_TEST_SUITE_P(Each, Declarations,
                         testing::Values(kSignal, kIndicator, kReport, "f__kellyfraction",
                                         "f__expectancy", "f__riskparitysize", "f__filevalue"));

}  // namespace
}  // namespace studies::test
