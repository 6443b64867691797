// The platform of Install.exe with the calls that start-up makes timed by kind: every
// registry, file-system and screen-font call adds its time to a share of the phase marks
// and is then passed on to the real platform unchanged; the settings file's share is its
// read, decode and search.
#pragma once

#include "benchmarks/support/phase_marks.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/toolkit.h"
#include "platform/win32/win32_platform.h"

namespace tolvex::bench {

// The settings file's share runs from the start of its read to the next timed call:
// start-up reads, decodes and searches the file for its five captions before it calls
// anything else. Negative while no read is being timed.
inline double settingsFrom = -1;

inline void EndSettingsShare(double now) {
    if (settingsFrom < 0) return;
    AddShare("settings", now - settingsFrom);
    settingsFrom = -1;
}

// Runs call() and adds its time to the share.
template <typename Call>
auto Timed(const char* share, Call call) {
    const double start = NowMilliseconds();
    EndSettingsShare(start);
    struct AddOnExit {
        const char* share;
        double start;
        ~AddOnExit() { AddShare(share, NowMilliseconds() - start); }
    } addOnExit{share, start};
    return call();
}

// Each method makes one call on the real registry with the arguments it was given and adds to the
// same share, "registry", whether it reads or writes. No method here calls another timed one, so
// these wrappers count no call twice. Key handles are the real registry's own and pass through in
// both directions.
class TimedRegistry final : public Registry {
public:
    // Keeps a reference, so the real registry has to outlive this object.
    explicit TimedRegistry(Registry& real) : real_(real) {}
    // The lambda captures by reference, so the real call fills the caller's own key variable.
    ErrorCode OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                        KeyHandle& key) override {
        return Timed("registry", [&] { return real_.OpenKeyEx(root, subkey, access, key); });
    }
    ErrorCode OpenKeyAsItself(RootKey root, const std::string& subkey, std::uint32_t access,
                              KeyHandle& key) override {
        return Timed("registry", [&] { return real_.OpenKeyAsItself(root, subkey, access, key); });
    }
    ErrorCode CreateKeyEx(RootKey root, const std::string& subkey, const std::string& keyClass,
                          std::uint32_t options, std::uint32_t access, KeyHandle& key,
                          std::uint32_t& disposition) override {
        return Timed("registry", [&] {
            return real_.CreateKeyEx(root, subkey, keyClass, options, access, key, disposition);
        });
    }
    ErrorCode CloseKey(KeyHandle key) override {
        return Timed("registry", [&] { return real_.CloseKey(key); });
    }
    // The result comes back unchanged, so a loop over the index ends where it would without
    // timing. The last call, which finds no further key, adds its time too.
    ErrorCode EnumKey(KeyHandle key, std::uint32_t index, char* name,
                      std::uint32_t nameSize) override {
        return Timed("registry", [&] { return real_.EnumKey(key, index, name, nameSize); });
    }
    // The name length is a reference that the real call receives directly, so whatever it writes
    // there reaches the caller.
    ErrorCode EnumValue(KeyHandle key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                        std::uint32_t* type, std::uint32_t* dataSize) override {
        return Timed("registry",
                     [&] { return real_.EnumValue(key, index, name, nameLength, type, dataSize); });
    }
    // The pointers are handed on unchecked; what a null one means is decided by the real registry
    // alone.
    ErrorCode QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                           std::uint8_t* data, std::uint32_t* dataSize) override {
        return Timed("registry",
                     [&] { return real_.QueryValueEx(key, name, type, data, dataSize); });
    }
    ErrorCode SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                         const std::uint8_t* data, std::uint32_t dataSize) override {
        return Timed("registry", [&] { return real_.SetValueEx(key, name, type, data, dataSize); });
    }
    ErrorCode DeleteKey(KeyHandle key, const std::string& subkey) override {
        return Timed("registry", [&] { return real_.DeleteKey(key, subkey); });
    }
    ErrorCode DeleteOpenedKey(KeyHandle key) override {
        return Timed("registry", [&] { return real_.DeleteOpenedKey(key); });
    }
    ErrorCode DeleteValue(KeyHandle key, const std::string& name) override {
        return Timed("registry", [&] { return real_.DeleteValue(key, name); });
    }
    ErrorCode OpenChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t access,
                                KeyHandle& key) override {
        return Timed("registry",
                     [&] { return real_.OpenChildAsItself(parent, name, access, key); });
    }
    // The disposition, like the key, is written by the real call straight into the caller's
    // variable.
    ErrorCode CreateChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t options,
                                  std::uint32_t access, KeyHandle& key,
                                  std::uint32_t& disposition) override {
        return Timed("registry", [&] {
            return real_.CreateChildAsItself(parent, name, options, access, key, disposition);
        });
    }
    ErrorCode EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) override {
        return Timed("registry", [&] { return real_.EnumKeyName(key, index, name); });
    }

private:
    Registry& real_;
};

class TimedFileSystem final : public FileSystem {
public:
    explicit TimedFileSystem(FileSystem& real) : real_(real) {}
    bool PathExists(const std::string& path) const override {
        return Timed("files", [&] { return real_.PathExists(path); });
    }
    std::optional<std::uint32_t> ReadAttributes(const std::string& path) const override {
        return Timed("files", [&] { return real_.ReadAttributes(path); });
    }
    bool WriteAttributes(const std::string& path, std::uint32_t attributes) override {
        return Timed("files", [&] { return real_.WriteAttributes(path, attributes); });
    }
    // The settings file's read begins its share (above).
    ErrorCode ReadAll(const std::string& path, std::string& bytes) const override {
        if (!path.ends_with(".ini"))
            return Timed("files", [&] { return real_.ReadAll(path, bytes); });
        const double now = NowMilliseconds();
        EndSettingsShare(now);
        settingsFrom = now;
        return real_.ReadAll(path, bytes);
    }
    ErrorCode WriteAll(const std::string& path, const std::string& bytes) override {
        return Timed("files", [&] { return real_.WriteAll(path, bytes); });
    }

private:
    FileSystem& real_;
};

class TimedToolkit final : public Toolkit {
public:
    explicit TimedToolkit(Toolkit& real) : real_(real) {}
    bool AskYesNo(const std::wstring& text) override { return real_.AskYesNo(text); }
    void ShowMessage(const std::wstring& text, MessageIcon icon) override {
        real_.ShowMessage(text, icon);
    }
    void ProcessMessages() override { real_.ProcessMessages(); }
    std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& title,
                                         const std::wstring& defaultAnswer,
                                         const std::wstring& helpFile, int helpTopic) override {
        return real_.InputBox(prompt, title, defaultAnswer, helpFile, helpTopic);
    }
    bool ScreenFontInstalled(const std::wstring& faceName) override {
        return Timed("screen fonts", [&] { return real_.ScreenFontInstalled(faceName); });
    }
    void NotifyAssociationsChanged() override { real_.NotifyAssociationsChanged(); }

private:
    Toolkit& real_;
};

// Install.exe's platform with the timed calls in place of the real ones.
struct TimedWorld {
    Win32Platform real;
    TimedRegistry registry{real.registry};
    TimedFileSystem files{*real.files};
    TimedToolkit toolkit{real.toolkit};
    Services services{registry, files, *real.ansi, *real.numbers, real.system, real.app, toolkit};
};

}  // namespace tolvex::bench
