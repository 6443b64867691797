// The account of this process as Windows gives it: its token, the user signed in to its
// session, the access lists of files, and ShellExecuteEx's "runas".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"

namespace tolvex {

class Win32Account final : public Account {
public:
    Win32Account();

    AccountFacts Facts() const override { return facts_; }
    std::optional<std::vector<AccessEntry>> AccessOf(const std::wstring& path) const override;
    ElevatedStart StartElevated(const std::wstring& arguments) override;

private:
    AccountFacts facts_;
    // The security identifier of the user signed in to the session when that user is not
    // the token's, in text; empty otherwise.
    std::wstring signedInSid_;
};

}  // namespace tolvex
