// For whom a run works, from the facts of its token and its scope switch.
#include <gtest/gtest.h>

#include "registration/install_scope.h"

namespace tolvex::testing {
namespace {

struct Token {
    const char* name;
    AccountFacts facts;
};

AccountFacts Facts(bool elevated, bool system, bool another, bool profile = true) {
    AccountFacts facts;
    facts.elevated = elevated;
    facts.localSystem = system;
    facts.anotherAccount = another;
    facts.profileLoaded = profile;
    facts.userName = L"hanako";
    facts.userSid = L"S-1-5-21-1-2-3-1001";
    return facts;
}

const Token kLimited{"Limited", Facts(false, false, false)};
const Token kElevated{"Elevated", Facts(true, false, false)};
const Token kAnother{"ElevatedAsAnotherAccount", Facts(true, false, true)};
const Token kSystem{"LocalSystem", Facts(true, true, true)};
const Token kNoProfile{"LimitedWithoutProfile", Facts(false, false, false, false)};
const Token kElevatedNoProfile{"ElevatedWithoutProfile", Facts(true, false, false, false)};

// The outcome of one token and switch, written as the table below reads it.
std::string Outcome(const ScopeDecision& decision) {
    switch (decision.refusal) {
        case ScopeRefusal::NeedsAdministrator:
            return "refused: needs administrator";
        case ScopeRefusal::AnotherAccount:
            return "refused: another account";
        case ScopeRefusal::SystemAccount:
            return "refused: system";
        case ScopeRefusal::ProfileNotLoaded:
            return "refused: no profile";
        case ScopeRefusal::None:
            break;
    }
    if (decision.scope.scope == Scope::CurrentUser) return "current user";
    return decision.scope.anotherAccount ? "all users, said so" : "all users";
}

struct ScopeCase {
    const Token& token;
    ScopeSwitch requested;
    const char* outcome;
};

void PrintTo(const ScopeCase& value, std::ostream* out) {
    *out << value.token.name << " switch " << static_cast<int>(value.requested);
}

class ScopeTableTest : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(ScopeTableTest, FollowsTheTokenAndTheSwitch) {
    const ScopeDecision decision = DecideScope(GetParam().token.facts, GetParam().requested);
    EXPECT_EQ(Outcome(decision), GetParam().outcome);
    EXPECT_EQ(decision.scope.userName, L"hanako");
    EXPECT_EQ(decision.scope.userSid, L"S-1-5-21-1-2-3-1001");
}

using enum ScopeSwitch;

INSTANTIATE_TEST_SUITE_P(
    Tokens, ScopeTableTest,
    ::testing::Values(ScopeCase{kLimited, None, "current user"},
                      ScopeCase{kLimited, AllUsers, "refused: needs administrator"},
                      ScopeCase{kLimited, CurrentUser, "current user"},
                      ScopeCase{kElevated, None, "all users"},
                      ScopeCase{kElevated, AllUsers, "all users"},
                      ScopeCase{kElevated, CurrentUser, "current user"},
                      ScopeCase{kAnother, None, "all users, said so"},
                      ScopeCase{kAnother, AllUsers, "all users, said so"},
                      ScopeCase{kAnother, CurrentUser, "refused: another account"},
                      ScopeCase{kSystem, None, "all users"},
                      ScopeCase{kSystem, AllUsers, "all users"},
                      ScopeCase{kSystem, CurrentUser, "refused: system"},
                      ScopeCase{kNoProfile, None, "refused: no profile"},
                      ScopeCase{kNoProfile, AllUsers, "refused: needs administrator"},
                      ScopeCase{kNoProfile, CurrentUser, "refused: no profile"},
                      ScopeCase{kElevatedNoProfile, None, "all users"},
                      ScopeCase{kElevatedNoProfile, CurrentUser, "refused: no profile"}));

}  // namespace
}  // namespace tolvex::testing
