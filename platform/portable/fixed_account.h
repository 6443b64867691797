// An account whose facts and access lists a test gives, and which records the starts of
// the program again with an administrator's rights.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"

namespace tolvex {

class FixedAccount final : public Account {
public:
    FixedAccount() {
        facts.elevated = true;
        facts.userName = L"tester";
        facts.userSid = L"S-1-5-21-1-2-3-1001";
        facts.userPrograms = L"C:\\Users\\tester\\AppData\\Local\\Programs";
    }

    AccountFacts Facts() const override { return facts; }
    // A path without entries of its own is closed to other users: only administrators and
    // the system may change it.
    std::optional<std::vector<AccessEntry>> AccessOf(const std::wstring& path) const override {
        const auto found = access.find(path);
        if (found == access.end()) return std::vector<AccessEntry>{};
        return found->second;
    }
    ElevatedStart StartElevated(const std::wstring& arguments) override {
        elevatedStarts.push_back(arguments);
        return startAnswer;
    }

    AccountFacts facts;
    // By path; a path mapped to no value has an access list that cannot be read.
    std::map<std::wstring, std::optional<std::vector<AccessEntry>>> access;
    ElevatedStart startAnswer = ElevatedStart::Started;
    std::vector<std::wstring> elevatedStarts;
};

}  // namespace tolvex
