#include "registration/install_scope.h"

namespace tolvex {
namespace {

ScopeRefusal WhyNotCurrentUser(const AccountFacts& facts) {
    if (facts.localSystem) return ScopeRefusal::SystemAccount;
    if (facts.elevated && facts.anotherAccount) return ScopeRefusal::AnotherAccount;
    if (!facts.profileLoaded) return ScopeRefusal::ProfileNotLoaded;
    return ScopeRefusal::None;
}

Scope FollowProcess(const AccountFacts& facts) {
    return facts.elevated || facts.localSystem ? Scope::AllUsers : Scope::CurrentUser;
}

}  // namespace

ScopeDecision DecideScope(const AccountFacts& facts, ScopeSwitch requested) {
    ScopeDecision decision;
    InstallScope& scope = decision.scope;
    scope.userName = facts.userName;
    scope.userSid = facts.userSid;
    switch (requested) {
        case ScopeSwitch::None:
            scope.scope = FollowProcess(facts);
            break;
        case ScopeSwitch::AllUsers:
            scope.scope = Scope::AllUsers;
            break;
        case ScopeSwitch::CurrentUser:
            scope.scope = Scope::CurrentUser;
            break;
    }
    const bool mayChangeMachine = facts.elevated || facts.localSystem;
    if (scope.scope == Scope::AllUsers) {
        scope.anotherAccount = facts.anotherAccount && !facts.localSystem;
        if (!mayChangeMachine) decision.refusal = ScopeRefusal::NeedsAdministrator;
    } else {
        decision.refusal = WhyNotCurrentUser(facts);
    }
    return decision;
}

}  // namespace tolvex
