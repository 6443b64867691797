// Test equipment: makes the error of the C++ library that its argument names. Exits with
// 0 when it caught the exception that the error is reported with, 1 when the program went
// on past the error or caught another one, 2 when the argument names no error.
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

namespace {

// The most characters that an allocator gives, and the most that addresses can count.
constexpr std::size_t kLargest = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(wchar_t);
constexpr std::size_t kAddressable = std::numeric_limits<std::size_t>::max() / sizeof(wchar_t);

// Where the probe puts what it made, so that the compiler keeps the making.
const void* volatile made = nullptr;

// 0 when asking the allocator for the count of characters ends in an exception of
// exactly the expected type.
template <typename Expected>
int Allocate(std::size_t count) {
    std::allocator<wchar_t> allocator;
    try {
        made = allocator.allocate(count);
    } catch (const std::bad_alloc& error) {
        return typeid(error) == typeid(Expected) ? 0 : 1;
    }
    return 1;
}

int Make(const std::string& error, std::size_t one) {
    std::wstring text = L"abc";
    if (error == "past_end") {
        text = text.substr(text.size() + one);
    } else if (error == "too_long") {
        text.reserve(text.max_size() + one);
    } else if (error == "null_text") {
        const char* volatile none = nullptr;
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.StringChecker): the error that this makes.
        const std::string copy(none);
        made = copy.data();
    } else if (error == "beyond_largest") {
        return Allocate<std::bad_alloc>(kLargest + one);
    } else if (error == "beyond_addresses") {
        return Allocate<std::bad_array_new_length>(kAddressable + one);
    } else {
        return 2;
    }
    made = text.data();
    return 1;
}

}  // namespace

// The argument count stands for one, which the compiler cannot fold into the sizes.
int main(int argc, char** argv) {
    return argc == 2 ? Make(argv[1], static_cast<std::size_t>(argc) - 1) : 2;
}
