/*
 * Passes the program's own `_EL_` calls on to StudyRunner through pointers looked up at run time.
 * They are null until `LinkRunner` has run, and good only while that library stays loaded.
 */
#include "standin/replay/runner_link.h"

#include <cstdlib>

#include "runtime/host/runner.h"

namespace {

decltype(_EL_malloc)* runnermalloc = nullptr;
decltype(_EL_free)* runnerfree = nullptr;
decltype(_EL_Xlen)* runnerxlen = nullptr;

}  // namespace

void studies::standin::LinkRunner(LibraryFolder& libraries) {
  const SharedLibrary& runner = libraries.Open("StudyRunner");
  runnermalloc = runner.Find<decltype(_EL_malloc)>("_EL_malloc");
  runnerfree = runner.Find<decltype(_EL_free)>("_EL_free");
  runnerxlen = runner.Find<decltype(_EL_Xlen)>("_EL_Xlen");
}

void* _EL_malloc(std::size_t size) { return runnermalloc(size); }

void _EL_free(void* block) { runnerfree(block); }

void _EL_Xlen() {
  runnerxlen();
  std::abort();  // The runner throws.
}
