#pragma once

#include <string>

#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"
#include "game/data/types/EconomyTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The events of the player tables that can be subscribed to before the tables exist. Each is raised once its
/// change is safe in the file, and never for a change that was rolled back.
struct UserEvents : Module {
    static UserEvents& Get() { return Use<UserEvents>(); }

    using IncomeSignal = Signal<int /*count*/, IncomeMoneyReasons>;
    using SpendingSignal = Signal<int /*totalSpent*/, int /*count*/, OutcomeMoneyReasons>;

    /// The first load of a new profile.
    Signal<> onFirstLogin;
    /// Every load.
    Signal<> onLastLogin;
    Signal<int> onRaitingChange;
    Signal<int> onSetUserExp;
    Signal<int> onSetUserLevel;
    /// After every rating change, with what the ranks that it reached for the first time granted; mostly nothing.
    Signal<RankGrant> onRankGrant;

    // These three carry the new balance.
    Signal<int> onSetUserCoins;
    Signal<int> onSetUserGems;
    Signal<int> onSetUserKeys;

    IncomeSignal onAddUserCoins;
    IncomeSignal onAddUserGems;
    IncomeSignal onAddUserKeys;
    IncomeSignal onAddUserSkillPoint;
    SpendingSignal onSpentUserCoins;
    SpendingSignal onSpentUserGems;
    SpendingSignal onSpentUserKeys;

    Signal<std::string /*tankName*/> onNewTankAdd;
    Signal<std::string /*tankName*/, int /*upgradeLevel*/> onTankUpgrade;
    Signal<std::string /*tankName*/, int /*count*/, std::string /*reasonName*/> onAddTankCard;
    Signal<std::string /*itemName*/, std::string /*codePrefix*/, int /*level*/> onAddSkill;

    /// A change could not be written, such as on a full disk; memory has gone back to what the file holds.
    Signal<> onSaveFailed;
};

}  // namespace Quorval
