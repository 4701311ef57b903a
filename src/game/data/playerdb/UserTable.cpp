// The profile's first start, repairs and rating. Its money is in UserTableMoney.cpp, its slots in UserTableSlots.cpp.

#include "game/data/playerdb/UserTable.h"

#include "engine/core/Clock.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval {
namespace {

// Fallback for a stored sensitivity of 0 or less.
constexpr float DefaultLookSensor = 0.45f;

void UpdateRank(UserRecord& user) {
    const PlayerRankTable& ranks = DBManager::playerRankTable();
    // Between `minRaiting` and its threshold a rank is kept, so that one lost battle does not take it away.
    const PlayerRankRecord* held = ranks.GetRecordById(user.playerLevel);
    // With minRaiting 90 and raiting 100, a rating of 95 keeps the rank, while 89 or 101 looks it
    // up anew.
    if (held && user.playerExp >= held->minRaiting && user.playerExp <= held->raiting) return;

    const PlayerRankRecord& rank = *ranks.GetRecordByRaiting(user.playerExp);
    user.playerLevel = rank.id;
    // Slots won with a higher rank stay after a fall to a lower one.
    user.tankSlotCount = std::max(user.tankSlotCount, rank.tankSlotCount);
}

/// The highest rank reached so far: the one held, or the one of the best rating.
int BestRank(const UserRecord& user) {
    const PlayerRankRecord* best = DBManager::playerRankTable().GetRecordByRaiting(user.maxPlayerRaiting);
    return std::max(best ? best->id : 0, user.playerLevel);
}

// A result of the other kind first brings the streak back to 0: after three losses (-3) a win
// gives 1, and after five wins a loss gives -1.
void CountBattle(UserRecord& user, bool win) {
    if (win) AddSaturating(user.winCount, 1);
    user.winLoseCount = win ? std::max(user.winLoseCount, 0) : std::min(user.winLoseCount, 0);
    AddSaturating(user.winLoseCount, win ? 1 : -1);
}

}  // namespace

UserRecord& UserTable::Current() {
    // A new profile still has firstInitDone unset, which is how the load step below knows to hand
    // out the starting balances.
    if (UserRecord* user = GetObjectById(ProfileId)) return *user;

    UserRecord& user = MakeNewObject(ProfileId);
    user.tableCreateTime = Clock::Now();
    user.Save();
    return user;
}

// The first start comes before the repairs and the rating checks, because they work on the values
// that it sets. The whole sequence is one transaction.
void UserTable::OnLoadDataFromDiskComplete(bool reinit) {
    UserDBManager::Transact([&] {
        if (!Current().firstInitDone) ApplyFirstStart();
        UserDBManager::Raise(UserEvents::Get().onLastLogin);
        if (!Current().profileWasCheckedOnServer) UserDBManager::checkingUserProfileOnServer() = true;
        if (reinit) OnReInit();
        Repair();
        UpdateMaxPlayerRaiting();
        // Also picks up rewards that the present rating reaches but that have no row yet, without
        // waiting for the next battle.
        UserDBManager::userRaitingReward().CheckRaiting(Current().playerExp);
    });
}

void UserTable::ApplyFirstStart() {
    const GameSettings& settings = GameSettings::Instance();
    UserRecord& user = Current();
    // Set in the same transaction as the balances, so the starting money is given once.
    user.firstInitDone = true;
    user.firstInitVersion = ApplicationSettings::Instance().appVersion;
    user.coins = settings.startCoins;
    user.gems = settings.startGems;
    user.keys = settings.startKeys;
    user.playerExp = settings.startRaiting;
    user.tankSlotCount = 1;
    OnReInit();
    UserDBManager::userMissionTable().AddMissionFromGroup(UserMissionTable::DailyGroup, Clock::Now().Date());

    UserEvents& events = UserEvents::Get();
    UserDBManager::Raise(events.onFirstLogin);
    UserDBManager::Raise(events.onSetUserExp, user.playerExp);
    UserDBManager::Raise(events.onSetUserLevel, user.playerLevel);
    UserDBManager::Raise(events.onSetUserCoins, user.coins);
    UserDBManager::Raise(events.onSetUserGems, user.gems);
}

void UserTable::OnReInit() {
    UserRecord& user = Current();
    user.Change([&] {
        // A sensitivity that the player has chosen survives, unlike the volumes, which are always
        // reset.
        if (user.lookSensor <= 0) user.lookSensor = DefaultLookSensor;
        user.musicVolume = 1;
        user.sfxVolume = 1;
    });
}

// Brings a profile up to the minimum values that other code can rely on. It runs at every load and
// changes nothing in a profile that already meets them.
void UserTable::Repair() {
    UserRecord& user = Current();
    if (user.idLevel == 0) user.idLevel = 1;
    user.playerLevel = std::max(user.playerLevel, 1);
    user.tankCrew = std::max(user.tankCrew, 1);
    if (user.completeTutorialStages > 0 && user.tutorialBattleCount == 0) user.tutorialBattleCount = 1;
    // The flag makes this a single fill. Without it a bank that the player has emptied would be
    // full again after each load.
    if (!user.firstInitKeyBank) {
        user.firstInitKeyBank = true;
        user.keysInBankCount = GameSettings::Instance().maxKeyInBankCount;
    }
    user.Save();
}

void UserTable::AddExp(int deltaRaiting, bool win) {
    AnalyticState::Game().raitingReward = deltaRaiting;
    UserDBManager::Transact([&] {
        UserRecord& user = Current();
        AddSaturating(user.playerExp, deltaRaiting);
        // A rating of 10 with a delta of -30 ends at 0.
        user.playerExp = std::max(user.playerExp, 0);
        // Has to be read before the two updates below. They raise the best rating and the rank,
        // and afterwards the newly reached ranks would look as if they had been paid already.
        const int bestRank = BestRank(user);
        UpdateMaxPlayerRaiting();
        UpdateRank(user);
        // Uses the rank that UpdateRank has just set. After a loss it is usually not above
        // bestRank, and the grant stays empty.
        const RankGrant grant = GrantRanks(bestRank, user.playerLevel);
        UserDBManager::userRaitingReward().CheckRaiting(user.playerExp);
        CountBattle(user, win);
        user.Save();

        UserEvents& events = UserEvents::Get();
        UserDBManager::Raise(events.onRankGrant, grant);
        UserDBManager::Raise(events.onSetUserExp, user.playerExp);
        UserDBManager::Raise(events.onSetUserLevel, user.playerLevel);
        UserDBManager::Raise(events.onRaitingChange, user.playerExp);
    });
}

RankGrant UserTable::GrantRanks(int bestRank, int rank) {
    // Each rank pays once: a rank lost and won back has paid already.
    RankGrant grant;
    // From a best rank of 3 to rank 5 this pays 4 and 5, so a jump over several ranks loses
    // nothing. A rank without a level record pays nothing.
    for (int reached = bestRank + 1; reached <= rank; ++reached) {
        const PlayerLevelRecord* level = DBManager::playerLevelTable().GetRecordById(reached);
        if (!level) continue;
        AddCoins(level->addCoins, IncomeMoneyReasons::LevelUp);
        AddGems(level->addGems, IncomeMoneyReasons::LevelUp);
        AddSkillPoints(level->addSkillPoints, IncomeMoneyReasons::LevelUp);
        // The Add methods ignore counts of 0 or less, so the reported grant leaves them out as
        // well.
        grant.coins += std::max(level->addCoins, 0);
        grant.gems += std::max(level->addGems, 0);
        grant.skillPoints += std::max(level->addSkillPoints, 0);
    }
    return grant;
}

void UserTable::UpdateMaxPlayerRaiting() {
    UserRecord& user = Current();
    // The best rating can only rise here, and the profile is written just when it does.
    if (user.maxPlayerRaiting < user.playerExp) user.Change([&] { user.maxPlayerRaiting = user.playerExp; });
}

}  // namespace Quorval
