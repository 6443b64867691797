// The C++ library's reports of the errors of its strings and containers: a length beyond
// their largest, a position past the end, a null text. The library's own ones throw
// exceptions that carry a message, and it defines them all in one object, whose message
// classes bring in both of the library's string implementations: 55 KB of Install.exe.
// Nothing in Install.exe catches these errors, so each ends the program through
// std::terminate, as such an exception does. An allocator's request for more than there
// can be stays the exception, without a message, that the library throws.
#include <exception>
#include <new>
#include <string>

#if defined(__GLIBCXX__)
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the library's names.
void std::__throw_bad_alloc() { throw std::bad_alloc(); }
void std::__throw_bad_array_new_length() { throw std::bad_array_new_length(); }
void std::__throw_length_error(const char*) { std::terminate(); }
void std::__throw_logic_error(const char*) { std::terminate(); }
void std::__throw_out_of_range_fmt(const char*, ...) { std::terminate(); }
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
#endif
