#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "runtime/calls/call_site.h"
#include "runtime/calls/external_function.h"
#include "runtime/context/comparisons.h"
#include "runtime/context/text_builtins.h"
#include "runtime/host/external_libraries.h"
#include "supervisor/common/paths.h"
#include "supervisor/common/rule_file.h"

namespace studies {

inline StudyText AsWhole(const StudyContext& s, double value) { return NumberToText(s, value, 0); }
inline StudyText AsFigure(const StudyContext& s, double value) { return NumberToText(s, value, 2); }

/// Each of the two kinds of record has call sites and an output holder of its own.
struct RecordSources {
  const CallSite<double>& price;
  const CallSite<double>& position;
  ExternalFunction<std::int32_t>& outputfile;
};

/// The 18 fields, joined by commas, with the sizing figures of the bar `barsback` bars back. The
/// host is asked for them from the last to the first.
StudyText OutputLine(auto& s, const RecordSources& sources, double barsback) {
  constexpr std::size_t kFields = 18;
  std::array<StudyText, kFields + 1> field;  // Numbered from 1.

  field[18] = s.ContractsField();
  field[17] = AsFigure(s, s.mypointvalue());
  field[16] = AsFigure(s, s.Close());
  field[15] = s.txtname();
  field[14] = AsWhole(s, s.mdd());
  field[13] = AsWhole(s, s.dd());
  field[12] = AsWhole(s, s.nowprofit());
  field[11] = AsWhole(s, sources.position());
  field[10] = AsFigure(s, sources.price());
  field[9] = AsWhole(s, s.entryd());
  field[8] = AsWhole(s, s.actmode());
  field[7] = AsFigure(s, s.evaluation[barsback]);
  field[6] = AsFigure(s, s.rk[barsback]);
  field[5] = AsFigure(s, s.kellyf[barsback]);
  field[4] = AsFigure(s, s.edgevalue[barsback]);
  field[3] = s.groupname.ReadText(0);
  field[2] = s.strategyname.ReadText(0);
  field[1] = StudyText(s.host->DataName(kOwnData));

  StudyText line = std::move(field[1]);
  for (std::size_t i = 2; i <= kFields; ++i) line = Joined(std::move(line), {",", field[i]});
  return line;
}

/// `setrule` "N" reports the sizing figures of the bar before, "Y" those of this bar, and any other
/// text nothing.
void WriteStatusRecord(auto& s, const RecordSources& previous, const RecordSources& current) {
  const auto write = [&](const RecordSources& sources, double barsback) {
    s.output() = OutputLine(s, sources, barsback);
    sources.outputfile.Call(OutputPath(s).Characters(), s.output().Characters());
  };
  if (TextEqual(s, s.setrule(), "N")) {
    write(previous, 1);
  } else if (UsesRuleFile(s)) {
    write(current, 0);
  }
}

void BindOutputLibrary(auto& s) {
  BindLibrary(&s, kOutputLibrary, Import(s.outputfile_1, "outputfile"),
              Import(s.outputfile_2, "outputfile"));
}

}  // namespace studies
