/*
 * Runs the program from its words to its exit status: set up the streams, parse, open the
 * libraries, link the runner, replay, flush. A failure becomes one line on standard error and a
 * status.
 */
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "standin/host/bad_input.h"
#include "standin/host/library_folder.h"
#include "standin/replay/command_line.h"
#include "standin/replay/replay.h"
#include "standin/replay/runner_link.h"
#include "standin/replay/standard_output.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadInput = 2;

int Report(const std::exception& failure, int status) {
  std::fprintf(stderr, "study_replay: %s\n", failure.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace studies::standin;

  SetUpStandardStreams();
  std::optional<LibraryFolder> libraries;  // Out here, to outlive a failure that one of them threw.
  try {
    // The vector lasts only for this statement; the request holds strings of its own.
    const Request request = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (request.help) {
      WriteOutput(HelpText());
    } else {
      libraries.emplace(ProgramFolder());
      LinkRunner(*libraries);
      Replay(request, *libraries, WriteOutput);
    }
    // Buffered output may fail only now, so this comes before success is returned.
    FlushOutput();
    return kDone;
  } catch (const BadInput& failure) {
    // Must come before the handler below, which would catch `BadInput` too.
    return Report(failure, kBadInput);
  } catch (const std::exception& failure) {
    return Report(failure, kFailed);
  }
}
