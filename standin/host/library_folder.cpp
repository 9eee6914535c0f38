/*
 * Loads shared libraries by bare name from one folder and looks up their exports. The two system
 * branches define the same few helpers, so the classes below them need no system checks. Open
 * returns a library that is already loaded or adds it to a deque, whose growth leaves earlier
 * references valid. A failed load or lookup throws an error that names the file.
 */
#include "standin/host/library_folder.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <system_error>
#else
#include <dlfcn.h>
#endif

namespace studies::standin {
namespace {

#ifdef _WIN32

constexpr const char* kExtension = ".dll";

std::filesystem::path ProgramFile() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path;
}

void* Load(const std::filesystem::path& path) {
  // Dependencies are looked for only beside the library and in the system folder, not in the
  // current folder or on PATH. The first flag needs a full path, which LibraryFolder provides by
  // making its folder absolute.
  return LoadLibraryExW(path.c_str(), nullptr,
                        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}
std::string LoadError() { return std::system_category().message(static_cast<int>(GetLastError())); }
void Unload(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
void* Lookup(void* handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

#else

constexpr const char* kExtension = ".so";

std::filesystem::path ProgramFile() { return std::filesystem::read_symlink("/proc/self/exe"); }

// RTLD_NOW resolves every function at once, so a missing one fails the load here and not a later
// call in the middle of a bar.
void* Load(const std::filesystem::path& path) { return dlopen(path.c_str(), RTLD_NOW); }
std::string LoadError() { return dlerror(); }
void Unload(void* handle) { dlclose(handle); }
void* Lookup(void* handle, const char* name) { return dlsym(handle, name); }

#endif

}  // namespace

std::filesystem::path ProgramFolder() { return ProgramFile().parent_path(); }

// The handle is loaded from the member, because the parameter has been moved from by then. This
// relies on path being declared before handle.
SharedLibrary::SharedLibrary(std::filesystem::path path)
    : path(std::move(path)), handle(Load(this->path)) {
  // Throwing here means that the destructor does not run, so Unload never gets a null handle.
  if (handle == nullptr) Fail("cannot be loaded: " + LoadError());
}

SharedLibrary::~SharedLibrary() { Unload(handle); }

void SharedLibrary::Fail(const std::string& cause) const {
  throw std::runtime_error("library " + path.string() + ": " + cause);
}

void* SharedLibrary::Address(const char* name) const {
  void* address = Lookup(handle, name);
  if (address == nullptr) Fail(std::string("does not export ") + name);
  return address;
}

const SharedLibrary& LibraryFolder::Open(const std::string& name) {
  // Taking only the file name drops any folder in the name, so "../x" still opens x in this
  // folder.
  const std::filesystem::path path = folder / std::filesystem::path(name + kExtension).filename();
  for (const SharedLibrary& library : loaded) {
    if (library.path == path) return library;
  }
  return loaded.emplace_back(path);
}

}  // namespace studies::standin
