#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/services/ScreenHandOff.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

struct ItemRecord;

/// Redraws something from the player's data; `instant` asks for no animation.
using PlayerDataHandler = std::function<void(bool instant)>;

/// The screens' way to the player's data. Values of the profile are read afresh on each call, and changes are saved
/// at once. To make several changes as one, see `UserDBManager::Transact`.
class IPlayerDataService : public ScreenHandOff {
public:
    virtual ~IPlayerDataService() = default;

    virtual int Rank() const = 0;
    int PlayerLevel() const { return Rank(); }
    virtual int Rating() const = 0;
    int PlayerExp() const { return Rating(); }
    virtual int Coins() const = 0;
    virtual int Gems() const = 0;
    virtual int Keys() const = 0;
    /// Those not yet spent.
    virtual int SkillPoints() const = 0;

    virtual std::string PlayerName() const = 0;
    virtual void SetPlayerName(const std::string& name) = 0;
    virtual std::string BackendId() const = 0;
    /// When it replaces another id, the player is offered that account's cloud profile.
    virtual void SetBackendId(const std::string& id) = 0;
    virtual int SelectedIdLevel() const = 0;
    virtual void SetSelectedIdLevel(int idLevel) = 0;
    virtual HangarTankSort CurrentSort() const = 0;
    virtual void SetCurrentSort(HangarTankSort sort) = 0;
    /// 0 before the battle lessons, 1 after them, 2 after the lobby lessons, 3 after the tutorial's second battle.
    virtual int CompletedTutorialStages() const = 0;
    /// Stops the cloud profile from being offered at the next start.
    virtual void MarkProfileCheckedOnServer() = 0;

    /// The unlocked tank slots.
    virtual int SlotCount() const = 0;
    virtual int CurrentDeck() const = 0;
    virtual void SetCurrentDeck(int deck) = 0;
    /// The upgrade ids in the three battle slots; 0 for an empty one.
    virtual std::vector<int> TankList() const = 0;
    /// The tanks in the three battle slots; null for an empty one.
    virtual std::vector<const TankRecord*> TankRecordsDataList() const = 0;
    virtual void SetPlayerTankToSlot(int tankUpgradeId, int slot) = 0;
    /// Copies the current deck into the battle slots again.
    virtual void CheckNewSlots() = 0;
    /// The ids of the tanks unlocked in this run that the player has yet to look at.
    virtual std::vector<int>& NewTanksList() = 0;

    virtual int CrewCount() const = 0;
    virtual int MaxCrewCount() const = 0;
    /// The next crew member to buy; null when the crew is complete.
    virtual const ItemRecord* ItemCrew() const = 0;

    void AddCoins(int value, IncomeMoneyReasons reason) { AddResource(MoneyType::Coins, value, reason); }
    void AddGems(int value, IncomeMoneyReasons reason) { AddResource(MoneyType::Gems, value, reason); }
    void AddKeys(int value, IncomeMoneyReasons reason) { AddResource(MoneyType::Keys, value, reason); }
    virtual void AddResource(MoneyType type, int count, IncomeMoneyReasons reason) = 0;
    /// A tank that these cards unlock is added to `BoxOpenNewTanksList`.
    virtual void AddItemToInventory(int itemId, int count, IncomeItemReasons reason) = 0;
    /// Grants a chest's roll, all or nothing, and leaves it in `BoxOpenRewardList` and `BoxOpenNewTanksList`.
    virtual void GrantChestRewards(const std::vector<ItemData>& rewards, IncomeMoneyReasons moneyReason,
                                   IncomeItemReasons itemReason) = 0;

    // With `showDialog` a shortage opens the pop-up shop, or for skill points an alert.
    bool IsEnoughCoins(int coins, bool showDialog) { return IsEnough({MoneyType::Coins, coins}, showDialog); }
    bool IsEnoughGems(int gems, bool showDialog) { return IsEnough({MoneyType::Gems, gems}, showDialog); }
    bool IsEnoughKeys(int keys, bool showDialog) { return IsEnough({MoneyType::Keys, keys}, showDialog); }
    /// A price in `MoneyType::None` can always be paid.
    virtual bool IsEnough(Price price, bool showDialog) = 0;
    virtual bool IsEnoughSkillPoints(int skillPoints, bool showDialog) = 0;

    /// Calls the handler now, with false, and after every change of money, skill points or name while `owner` lives.
    virtual void AddPlayerDataBinding(Behaviour& owner, PlayerDataHandler handler) = 0;
    virtual void RemovePlayerDataBinding(Behaviour& owner) = 0;
    /// Calls every bound handler and has the lobby's notice marks refreshed.
    virtual void UpdatePlayerData(bool instant) = 0;

    /// Replaces the device's reminders with those for the time away from the game.
    virtual void RemoveAndSetLocalNotifications() = 0;
};

}  // namespace Quorval
