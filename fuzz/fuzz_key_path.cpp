// Key path splitting never fails, and its parts fit together again.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "registry/key_path.h"

// Splits a generated path and joins the parts again: name and subkey must give the path back, save
// for one trailing backslash. ParentKeyPath and KeyPathHead must each return a leading part of the
// path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::wstring path = tolvex::fuzzing::ConsumeText(input, 600);
    tolvex::RootKey root = 0;
    // A marker: when no root is recognised, it must still be there afterwards.
    std::wstring subkey = L"before";
    tolvex::SplitKeyPath(path, root, subkey);
    const std::wstring name = tolvex::RootName(root);
    if (root != tolvex::kHkeyRoot) {
        if (name.empty()) std::abort();
        const std::wstring joined = subkey.empty() ? name : name + L'\\' + subkey;
        if (joined != path && joined + L'\\' != path) std::abort();
    } else if (subkey != L"before") {
        std::abort();
    }
    const std::wstring parent = tolvex::ParentKeyPath(path);
    const std::wstring head = tolvex::KeyPathHead(path);
    if (parent.size() > path.size() || path.compare(0, parent.size(), parent) != 0) std::abort();
    if (path.compare(0, head.size(), head) != 0) std::abort();
    return 0;
}
