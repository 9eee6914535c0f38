#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <utility>

namespace studies::standin {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A loaded shared library. Its failures name the file.
class SharedLibrary {
 public:
  explicit SharedLibrary(std::filesystem::path path);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  /// The address of an export. Never null.
  template <class Function = void>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

  [[noreturn]] void Fail(const std::string& cause) const;

  const std::filesystem::path path;

 private:
  void* Address(const char* name) const;

  void* handle;
};

/// Loads libraries from one folder and nowhere else, and keeps them until it ends. It must outlive
/// every study made from them, and every exception that they throw.
class LibraryFolder {
 public:
  explicit LibraryFolder(const std::filesystem::path& folder)
      : folder(std::filesystem::absolute(folder).lexically_normal()) {}
  ~LibraryFolder() {
    while (!loaded.empty()) loaded.pop_back();
  }

  /// `name` has no extension: the system's own is added.
  const SharedLibrary& Open(const std::string& name);

 private:
  std::filesystem::path folder;
  std::deque<SharedLibrary> loaded;
};

}  // namespace studies::standin
