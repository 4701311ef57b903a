#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/MatchTypes.h"
#include "game/data/types/EconomyTypes.h"

namespace Quorval {

struct ItemRecord;

enum class UserBattleFinishReasons { Normal, Disconnect, Close };

/// What the analytics reports describe but do not carry as arguments. It lasts for one run and is never saved.
namespace AnalyticState {

/// The stack of open windows. Names are cut at their first '_', so that a dialog's running id does not count.
struct WindowAnalyticState {
    static constexpr std::array<std::string_view, 2> ExcludeWindows{"MainMenuPanel", "TopPanel"};
    /// Getting a chest from one of these counts as skipping its wait.
    static constexpr std::array<std::string_view, 1> SkipTimeWindows{"CasePreviewScreen"};

    /// Oldest first.
    std::vector<std::string> allWindows;
    std::string shopTab;

    /// The top window, or "".
    std::string WindowName() const;
    void SetWindowName(std::string_view windowName);
    void RemoveWindowName(std::string_view windowName);
};

/// The running figures of one battle.
struct GameAnalyticState {
    /// The battle's end has been reported, so leaving the room is no disconnection.
    bool finished = false;
    std::string gameMode;
    std::string mapName;
    bool withBot = false;
    int damage = 0;
    int incomingDamage = 0;
    int tankSpawns = 0;
    int tankSlots = 0;
    /// Seconds.
    int battleDuration = 0;
    UserBattleFinishReasons userBattleFinishReason = UserBattleFinishReasons::Normal;
    int kills = 0;
    int mapSide = 0;
    bool victory = false;
    int softReward = 0;
    int raitingReward = 0;
    GameEndTypes gameEndType = GameEndTypes::Kills;

    /// Zeroes the counters. The map and the outcome stay until the next battle overwrites them.
    void Clear();
};

/// One life of the player's tank.
struct TankAnalyticState {
    std::string tankName;
    int tankLevel = 0;
    int damage = 0;
    int incomingDamage = 0;
    std::array<int, 3> abilityUses{};
    /// Game time.
    float startLifeTime = 0;
    int shotsFired = 0;
    int shotsHit = 0;

    void Clear();
    /// A slot that does not exist counts nowhere.
    void CountAbilityUse(int slot);
};

struct IapAnalyticState {
    std::string productId;
};

/// The item that is being bought or received.
struct BuyItemAnalyticState {
    /// Null before the first item, and for an id without a record.
    const Quorval::ItemRecord* ItemRecord = nullptr;
    int cost = 0;
    int cardCost = 0;
    MoneyType moneyType = MoneyType::None;
    int count = 0;
    std::string category;

    void BuyItem(int itemId, int iCustomCost, int iCustomCardCost, MoneyType iMoneyType, int iCount);
};

WindowAnalyticState& Window();
GameAnalyticState& Game();
TankAnalyticState& Tank();
IapAnalyticState& Iap();
BuyItemAnalyticState& Purchase();

/// The player's own tank took these hit points from something, or lost them.
void CountDamageDealt(int hitPoints);
void CountDamageTaken(int hitPoints);

}  // namespace AnalyticState
}  // namespace Quorval
