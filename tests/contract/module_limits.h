// Registry trees at the limits of what the registry holds, driven through the registry
// modules and checked afterwards with the registry's own calls, on every registry world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/world/portable_world.h"
#include "tests/contract/registry_contract.h"

namespace tolvex {

// The modules' platform over the registry under test, with the portable stand-ins for
// everything else.
struct ModuleServices {
    explicit ModuleServices(Registry& registry) : services(portable.ServicesWith(registry)) {}

    PortableWorld portable;
    Services services;
};

struct LimitsWorld {
    RegistryWorldFactory factory;
    // The number of subkeys of the widest key.
    std::uint32_t wideKeyCount = 100000;
};

inline void PrintTo(const LimitsWorld& world, std::ostream* out) { *out << world.factory.name; }

std::string LimitsWorldName(const ::testing::TestParamInfo<LimitsWorld>& info);

// Each test works in its own scratch key HKEY_CURRENT_USER\Software\TolvexLimits\<unique>;
// keys too long for it go directly under HKEY_CURRENT_USER. All are removed afterwards.
class ModuleLimits : public ::testing::TestWithParam<LimitsWorld> {
protected:
    void SetUp() override;
    void TearDown() override;

    Registry& reg() { return world_->registry(); }
    const Services& services() const { return modules_->services; }
    HeadlessToolkit& toolkit() { return modules_->portable.toolkit; }
    std::string Ansi(std::wstring_view text) const { return modules_->portable.ansi->ToAnsi(text); }
    std::wstring Wide(std::string_view bytes) const {
        return modules_->portable.ansi->FromAnsi(bytes);
    }

    // The path below HKEY_CURRENT_USER of relative inside the scratch key, in ANSI and as
    // the modules take it.
    std::string Sub(const std::string& relative = {}) const;
    std::wstring WideSub(const std::string& relative = {}) const { return Wide(Sub(relative)); }
    // A name of the given number of characters directly under HKEY_CURRENT_USER, made of
    // this run's own prefix and then fill; removed afterwards.
    std::wstring TopLevelName(std::size_t length, wchar_t fill);

    // What the registry itself holds, below HKEY_CURRENT_USER.
    void MakeKey(const std::string& path);
    void SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                  const std::vector<std::uint8_t>& data);
    bool KeyThere(const std::string& path);
    std::vector<std::string> SubkeyNames(const std::string& path);
    std::vector<std::string> ValueNames(const std::string& path);
    // The value's data read whole; no value when it cannot be read.
    std::optional<std::vector<std::uint8_t>> ValueData(const std::string& path,
                                                       const std::string& name,
                                                       std::uint32_t& type);

private:
    std::unique_ptr<RegistryWorld> world_;
    std::unique_ptr<ModuleServices> modules_;
    std::string scratch_;
    std::string unique_;
    std::vector<std::string> topLevel_;
};

}  // namespace tolvex
