// The registry contract: one suite of registry behaviours, run against every Registry
// implementation through a small world that owns it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_codec.h"
#include "platform/registry.h"

namespace tolvex {

// Where registries are known to differ.
struct RegistryBehaviour {
    // Wine enumerates values sorted by name; Windows (and the store) in the order they
    // were first set.
    bool valuesSorted = false;
    // Wine sorts subkeys by their lower-case form, Windows (and the store) by their
    // upper-case form: "_" (0x5F) falls between "Z" and "a".
    bool keysSortedByLowerCase = false;
};

// A registry to test and the means to lock a key of it.
class RegistryWorld {
public:
    virtual ~RegistryWorld() = default;
    virtual Registry& registry() = 0;
    virtual RegistryBehaviour behaviour() const = 0;
    // Makes HKEY_CURRENT_USER\path readable but not writable for this process.
    virtual void MakeReadOnly(const std::string& path) = 0;
    // Undoes every MakeReadOnly, so that the scratch keys can be removed.
    virtual void RestoreAccess() = 0;
};

struct RegistryWorldFactory {
    std::string name;
    std::function<std::unique_ptr<RegistryWorld>()> make;
};

std::string RegistryWorldName(const ::testing::TestParamInfo<RegistryWorldFactory>& info);

// The worlds of this suite, for other suites over the same registries: the in-memory
// store, and the real registry (Windows builds only).
std::unique_ptr<RegistryWorld> MakeMemoryWorld();
std::unique_ptr<RegistryWorld> MakeWin32RegistryWorld();

// A key name that no other run uses.
std::string UniqueName();
// Removes root\path and everything below it, children first.
void DeleteTree(Registry& registry, RootKey root, const std::string& path);

inline void PrintTo(const RegistryWorldFactory& factory, std::ostream* out) {
    *out << factory.name;
}

// Closes its key when it goes.
class ScopedKey {
public:
    explicit ScopedKey(Registry& registry) : registry_(registry) {}
    ~ScopedKey();
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    KeyHandle& out() { return key_; }
    KeyHandle get() const { return key_; }
    // Forgets the handle after the test has closed it itself.
    void Release() { key_ = 0; }

private:
    Registry& registry_;
    KeyHandle key_ = 0;
};

// Each test works in its own scratch key HKEY_CURRENT_USER\Software\TolvexContract\<unique>,
// removed afterwards.
class RegistryContract : public ::testing::TestWithParam<RegistryWorldFactory> {
protected:
    void SetUp() override;
    void TearDown() override;

    Registry& reg() { return world_->registry(); }
    RegistryBehaviour behaviour() const { return world_->behaviour(); }
    std::string Ansi(std::wstring_view text) const { return codec_->ToAnsi(text); }

    // The subkey path below HKEY_CURRENT_USER of relative inside the scratch key.
    std::string Sub(const std::string& relative = {}) const;
    ErrorCode Create(const std::string& relative, ScopedKey& key,
                     std::uint32_t options = kRegOptionNonVolatile,
                     std::uint32_t* disposition = nullptr);
    ErrorCode Open(const std::string& relative, ScopedKey& key,
                   std::uint32_t access = kKeyAllAccess);
    // Creates relative and closes it again.
    void MakeKey(const std::string& relative);
    std::vector<std::string> SubkeyNames(KeyHandle key);
    std::vector<std::string> ValueNames(KeyHandle key);

    // A key directly under HKEY_CURRENT_USER whose name starts with a name of its own, for
    // names too long to fit below the scratch key; removed afterwards.
    std::string TopLevelName(std::size_t prefixLength) const;

    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
    std::unique_ptr<RegistryWorld> world_;
    std::string scratch_;
    std::string unique_;
};

}  // namespace tolvex
