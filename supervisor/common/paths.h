#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "runtime/context/comparisons.h"
#include "runtime/context/text_builtins.h"
#include "runtime/host/study_text.h"

// Where a supervisor's files are. Paths are joined from the user's own inputs, as they stand.

namespace studies {

inline StudyText Joined(StudyText head, std::initializer_list<std::string_view> rest) {
  for (const std::string_view piece : rest) head += piece;
  return head;
}

// `mydisk` is the house folder on a disk whose name starts with the house's, else the plain one.

bool IsHouseDisk(auto& s) {
  constexpr std::string_view kHouse = "Quorvane";
  const StudyText disk = s.strategydisk.ReadText(0);
  return TextEqual(s, LeftText(s, disk.Characters(), std::int32_t{kHouse.size()}), kHouse);
}

StudyText HouseFolder(auto& s) { return Joined(s.strategydisk.ReadText(0), {"\\Quorvanes\\"}); }
StudyText PlainFolder(auto& s) { return Joined(s.strategydisk.ReadText(0), {"\\"}); }

StudyText RulePath(auto& s) {
  return Joined(s.mydisk(), {"QXSetRule\\", s.strategyname(), ".txt"});
}

StudyText OutputPath(auto& s) { return Joined(s.mydisk(), {s.strategyname(), ".txt"}); }

}  // namespace studies
