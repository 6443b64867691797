// The handler that the C++ library calls when an exception leaves the program uncaught.
// The library's own one writes the exception's type to standard error, which nobody
// reads of a window program, and for that pulls in the library's demangler of type names:
// a sixth of Install.exe. This one ends the program as the library's does, by abort().
#include <cstdlib>
#include <exception>

#if defined(__GLIBCXX__)
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the library's name.
void __gnu_cxx::__verbose_terminate_handler() { std::abort(); }
#endif
