// A DLL carries its own C++ runtime, which sets aside a reserve for exceptions when it is loaded
// and never gives it back. A host that reloads its studies would lose that much each time.

#ifdef __MINGW32__

namespace __gnu_cxx {
void __freeres() noexcept;
}

[[gnu::destructor]] static void FreeExceptionPool() { __gnu_cxx::__freeres(); }

#endif
