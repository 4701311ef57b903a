#pragma once

#include <string>
#include <vector>

#include "engine/scene/Signal.h"
#include "game/data/playerdb/UserRecord.h"
#include "game/data/storage/WriteableDBTable2.h"
#include "game/data/types/EconomyTypes.h"

namespace Quorval {

class ILocalNotificationService;
struct ItemRecord;
struct TankUpgradeRecord;

/// The player's profile and the rules by which it changes. Every operation is saved at once, whole or not at all.
/// Timers are dates in the profile, so they run on while the game is closed.
class UserTable : public PlayerTable<UserRecord> {
public:
    static constexpr int ProfileId = 1;
    static constexpr int ChestSlotCount = 4;
    static constexpr int DeckCount = 3;
    static constexpr int DeckSlotCount = 3;

    explicit UserTable(SQLiteDB2& database) : PlayerTable(database, "User") {}

    /// The profile, made anew when it is missing. A cloud restore replaces it, so do not keep the reference.
    UserRecord& Current();
    /// Resets the volumes and repairs the look sensitivity.
    void OnReInit();

    // Balances. A count of 0 or less does nothing; removing does not check the balance.
    void AddCoins(int count, IncomeMoneyReasons reason) { AddMoney(MoneyType::Coins, count, reason); }
    void AddGems(int count, IncomeMoneyReasons reason) { AddMoney(MoneyType::Gems, count, reason); }
    void AddKeys(int count, IncomeMoneyReasons reason) { AddMoney(MoneyType::Keys, count, reason); }
    void AddMoney(MoneyType moneyType, int count, IncomeMoneyReasons reason);
    void RemoveCoins(int count, OutcomeMoneyReasons reason) { RemoveMoney(MoneyType::Coins, count, reason); }
    void RemoveGems(int count, OutcomeMoneyReasons reason) { RemoveMoney(MoneyType::Gems, count, reason); }
    void RemoveKeys(int count, OutcomeMoneyReasons reason) { RemoveMoney(MoneyType::Keys, count, reason); }
    void RemoveMoney(MoneyType moneyType, int count, OutcomeMoneyReasons reason);
    void AddSkillPoints(int count, IncomeMoneyReasons reason);
    int UnspentSkillPoints();
    bool CanSpentSkillPoints(int count) { return UnspentSkillPoints() >= count; }
    void SpentSkillPoints(int count, OutcomeMoneyReasons reason);

    /// Pays the money, and `customCardCost` in the tank's cards for a level or in skill points for a skill.
    /// Nothing is paid when any of it is short.
    bool TrySpentMoney(const ItemRecord& item, MoneyType moneyType, int cost, int customCardCost,
                       OutcomeMoneyReasons reason);
    /// Pays and grants; with `MoneyType::None` it is free. A tank's new level also brings its skill points.
    /// For an exchange, `customCardCost` is the coins that each of `count` gives.
    bool BuyItem(int itemId, int customCost, int customCardCost, MoneyType moneyType, int count,
                 OutcomeMoneyReasons reason);
    /// One at the list price.
    bool BuyItem(int itemId, OutcomeMoneyReasons reason);
    /// Grants at least one without payment. False for an unknown item.
    bool AddItemToUser(int itemId, int count, IncomeItemReasons reason);
    bool CanBuy(int itemId) const;

    /// Applies a battle's result to the rating, the rank, the streak and the trophy road.
    /// Also grants what each rank reached for the first time pays.
    void AddExp(int deltaRaiting, bool win);
    void UpdateMaxPlayerRaiting();

    // Chest slots. A slot number out of range acts as an empty slot that takes nothing.
    /// -1 when all are full.
    int GetFreeChestSlot();
    int GetFreeChestSlotCount();
    void SetChestToSlot(int slot, int idChest);
    int GetChestInSlot(int slot);
    void StartOpenChestInSlot(int slot);
    bool IsChestReadyInSlot(int slot);
    /// Seconds left; 0 for a chest that is ready or has not been started.
    double GetChestTimerInSlot(int slot);
    /// Takes half an hour off a chest that is opening.
    void DecreaseChestTimerInSlot(int slot);
    /// Empties the slot and rolls its chest. Grant the roll in the same `UserDBManager::Transact`.
    std::vector<ItemData> GetItemsFromChestInSlot(int slot);
    /// Rolls the chest and restarts the wait for the shop's free chest.
    std::vector<ItemData> GetItemsFromFreeChest(int idChest);
    /// The next rarity of the fixed cycle.
    ItemRarity GetRandomChestCircleRarity();

    /// Takes up to `count` keys out of the bank and tells how many. Adding them to the balance is up to the caller.
    int GetKeysFromBank(int count, ILocalNotificationService& notifications);
    /// Refills the bank by the hours that have passed, rounded to the nearest.
    void UpdateKeysInBank(ILocalNotificationService& notifications);
    /// Zero for a full bank; negative when a refill is overdue.
    TimeSpan TimeToUpdateKeysInBank();

    /// Makes a deck the current one and copies it into the battle slots.
    void SetCurrentTankStorage(int slot);
    /// Fills a battle slot and the same slot of the current deck.
    void SetPlayerTankToSlot(int tankUpgradeId, int slot);

    Signal<const UserRecord&> onMoneyUpdate;
    Signal<> onSkillPointsChange;
    Signal<int, OutcomeMoneyReasons> onSpentSkillPoints;

private:
    /// Pays the ranks above `bestRank` up to `rank`.
    RankGrant GrantRanks(int bestRank, int rank);
    void OnLoadDataFromDiskComplete(bool reinit) override;
    void ApplyFirstStart();
    void Repair();
    void RaiseMoneyUpdate();
    bool CanPayCards(const ItemRecord& item, int cardCost);
    void GrantPurchase(const ItemRecord& item, int cardCost, int count);
    void GrantUpgradeReward(const TankUpgradeRecord& upgrade);
    /// When the slot's chest is ready; empty unless a known chest has been started there.
    std::optional<DateTime> ChestOpenTime(int slot);
};

}  // namespace Quorval
