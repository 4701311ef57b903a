// The profile's balances and purchases.

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval {
namespace {

/// One currency's columns and events.
struct Account {
    // The members refer to fields of the live profile, so an Account shows changes at once and
    // must not outlive the record it was made from.
    int& balance;
    int& totalGot;
    int& totalSpent;
    Signal<int>& onSet;
    UserEvents::IncomeSignal& onAdd;
    UserEvents::SpendingSignal& onSpent;
};

// Maps a currency to its columns and signals so that adding and removing share one path. The
// initializers follow the order of the members above; swapping two of the int fields would still
// compile.
std::optional<Account> AccountOf(UserRecord& user, MoneyType moneyType) {
    UserEvents& events = UserEvents::Get();
    switch (moneyType) {
        case MoneyType::Coins:
            return Account{user.coins,
                           user.totalGotCoins,
                           user.totalSpentCoins,
                           events.onSetUserCoins,
                           events.onAddUserCoins,
                           events.onSpentUserCoins};
        case MoneyType::Gems:
            return Account{user.gems,
                           user.totalGotGems,
                           user.totalSpentGems,
                           events.onSetUserGems,
                           events.onAddUserGems,
                           events.onSpentUserGems};
        case MoneyType::Keys:
            return Account{user.keys,
                           user.totalGotKeys,
                           user.totalSpentKeys,
                           events.onSetUserKeys,
                           events.onAddUserKeys,
                           events.onSpentUserKeys};
        // MoneyType::None ends up here, so callers treat it as a currency with nothing to change
        // or check.
        default: return std::nullopt;
    }
}

/// The tank level that the item stands for, if any.
const TankUpgradeRecord* UpgradeOf(const ItemRecord& item) {
    if (item.idItemType != ItemType::TankUpgrade) return nullptr;
    // Can still be null for an item of the right type when no level refers to it.
    return DBManager::tankUpgradeTable().GetRecordByItemId(item.id);
}

// Accepts null so that it can be chained directly onto UpgradeOf.
const TankRecord* TankOf(const TankUpgradeRecord* upgrade) {
    return upgrade ? DBManager::tankTable().GetRecordById(upgrade->idTank) : nullptr;
}

/// The handlers of the events that follow read this state, so it waits for the commit together with them.
void RecordAcquisition(int itemId, int cost, int cardCost, MoneyType moneyType, int count) {
    // Captures by value because the arguments are gone by the time the commit runs this.
    UserDBManager::AfterCommit([=] { AnalyticState::Purchase().BuyItem(itemId, cost, cardCost, moneyType, count); });
}

}  // namespace

void UserTable::AddMoney(MoneyType moneyType, int count, IncomeMoneyReasons reason) {
    const auto account = AccountOf(Current(), moneyType);
    // Stops before any event, so listeners hear nothing of an empty change.
    if (!account || count <= 0) return;

    Current().Change([&] {
        AddSaturating(account->balance, count);
        AddSaturating(account->totalGot, count);
    });
    // Raised after the change, so it carries the new balance.
    UserDBManager::Raise(account->onSet, account->balance);
    RaiseMoneyUpdate();
    UserDBManager::Raise(account->onAdd, count, reason);
}

void UserTable::RemoveMoney(MoneyType moneyType, int count, OutcomeMoneyReasons reason) {
    const auto account = AccountOf(Current(), moneyType);
    if (!account || count <= 0) return;

    Current().Change([&] {
        // The balance may go below 0 here; TrySpentMoney is the place that compares it with the
        // cost first. Negating is free of overflow since count is above 0.
        AddSaturating(account->balance, -count);
        AddSaturating(account->totalSpent, count);
    });
    UserDBManager::Raise(account->onSet, account->balance);
    // Passes the lifetime total including this payment, then the payment itself.
    UserDBManager::Raise(account->onSpent, account->totalSpent, count, reason);
    RaiseMoneyUpdate();
}

void UserTable::RaiseMoneyUpdate() {
    // Reads the profile when it fires rather than now, so listeners get the state after the
    // commit, with later changes of the same transaction included.
    UserDBManager::AfterCommit([this] { onMoneyUpdate.Emit(Current()); });
}

void UserTable::AddSkillPoints(int count, IncomeMoneyReasons reason) {
    if (count <= 0) return;

    Current().Change([&] { AddSaturating(Current().skillPoints, count); });
    UserDBManager::Raise(onSkillPointsChange);
    UserDBManager::Raise(UserEvents::Get().onAddUserSkillPoint, count, reason);
}

int UserTable::UnspentSkillPoints() {
    // Both fields are running totals, and the unspent points are their difference: 50 earned and
    // 30 spent leave 20. The subtraction is done in 64 bits so that it cannot overflow.
    return Saturate(std::int64_t{Current().skillPoints} - Current().totalSpentSkillPoints);
}

void UserTable::SpentSkillPoints(int count, OutcomeMoneyReasons reason) {
    if (count <= 0 || !CanSpentSkillPoints(count)) return;

    // Plain addition is enough: the check above means that the new total does not exceed the
    // points earned.
    Current().Change([&] { Current().totalSpentSkillPoints += count; });
    UserDBManager::Raise(onSkillPointsChange);
    UserDBManager::Raise(onSpentSkillPoints, count, reason);
}

// Checks the money and the cards before touching either, then takes both in one transaction. A
// refusal therefore leaves the profile and the inventory as they were.
bool UserTable::TrySpentMoney(const ItemRecord& item, MoneyType moneyType, int cost, int customCardCost,
                              OutcomeMoneyReasons reason) {
    if (const auto account = AccountOf(Current(), moneyType); account && account->balance < cost) {
        Log::Error("NotEnough{}", EnumName(moneyType));
        return false;
    }
    if (customCardCost > 0 && !CanPayCards(item, customCardCost)) return false;

    return UserDBManager::Transact([&] {
        RemoveMoney(moneyType, cost, reason);
        if (customCardCost <= 0) return;
        // The cards are kept in the inventory as the tank's own item, not as the item of the level
        // being bought.
        if (const TankRecord* tank = TankOf(UpgradeOf(item))) {
            UserDBManager::userInventory().RemoveItem(tank->idItem, customCardCost);
        }
        // SpentSkillPoints silently skips what it cannot pay, which is why CanPayCards has tested
        // the points beforehand.
        if (item.idItemType == ItemType::Skill) SpentSkillPoints(customCardCost, reason);
    });
}

// Tests the second price without taking it. Tank levels are paid in cards and skills in skill
// points; for other item types the card cost is not a price and passes.
bool UserTable::CanPayCards(const ItemRecord& item, int cardCost) {
    if (item.idItemType == ItemType::TankUpgrade) {
        const TankUpgradeRecord* upgrade = UpgradeOf(item);
        if (!upgrade) return false;
        if (UserDBManager::userInventory().GetCardCountForIdTank(upgrade->idTank) >= cardCost) return true;
        // A first level is tried with every card that arrives, so falling short of it is nothing to report.
        if (upgrade->upgradeLevel > 0) Log::Error("NotEnoughCards");
        return false;
    }
    if (item.idItemType == ItemType::Skill && !CanSpentSkillPoints(cardCost)) {
        Log::Error("NotEnoughSkillPoints");
        return false;
    }
    return true;
}

// Both costs are for the whole purchase and are not multiplied by count: three pieces at a
// customCost of 100 take 100. Negative costs are refused before anything is recorded.
bool UserTable::BuyItem(int itemId, int customCost, int customCardCost, MoneyType moneyType, int count,
                        OutcomeMoneyReasons reason) {
    if (customCost < 0 || customCardCost < 0) return false;
    RecordAcquisition(itemId, customCost, customCardCost, moneyType, count);
    const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
    if (!item) return false;

    // A refusal changes nothing, so it must not fail a transaction that this purchase is a part of.
    bool paid = false;
    UserDBManager::Transact([&] {
        // With MoneyType::None the payment is skipped entirely, the card cost included.
        paid = moneyType == MoneyType::None || TrySpentMoney(*item, moneyType, customCost, customCardCost, reason);
        // Runs in the same transaction as the payment, so the two are stored together. A count of
        // 0 or less grants one.
        if (paid) GrantPurchase(*item, customCardCost, std::max(count, 1));
    });
    return paid;
}

bool UserTable::BuyItem(int itemId, OutcomeMoneyReasons reason) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
    // An unknown id gives false before the item's prices are read.
    return item && BuyItem(itemId, item->cost, item->cardCost, item->idMoneyType, 1, reason);
}

void UserTable::GrantPurchase(const ItemRecord& item, int cardCost, int count) {
    if (item.idItemType == ItemType::ConvertGemsToCoins) {
        // Here cardCost is the coins per unit: 500 with a count of 3 gives 1500. The product is
        // formed in 64 bits and then limited to int, since 50000 times 50000 would not fit.
        AddCoins(Saturate(std::int64_t{cardCost} * count), IncomeMoneyReasons::ConvertHardToSoft);
        return;
    }
    // Must be asked before the item is added, because afterwards the answer is always that the
    // player has it.
    const bool isNew = !UserDBManager::userInventory().HasItem(item.id);
    AddItemToUser(item.id, count, IncomeItemReasons::Buy);
    const TankUpgradeRecord* upgrade = UpgradeOf(item);
    // Buying a level again brings no second reward, and level 0, the first one, brings none at
    // all.
    if (isNew && upgrade && upgrade->upgradeLevel > 0) GrantUpgradeReward(*upgrade);
}

// The reward depends on the rarity of the tank's card item, not on that of the level item, hence
// the way from level to tank to card. If a link is missing, nothing is granted.
void UserTable::GrantUpgradeReward(const TankUpgradeRecord& upgrade) {
    const TankRecord* tank = TankOf(&upgrade);
    const ItemRecord* card = tank ? DBManager::itemTable().GetRecordById(tank->idItem) : nullptr;
    if (!card) return;
    if (const auto* reward = DBManager::tankUpgradeRewardTable().GetRecordByType(card->rarity, upgrade.upgradeLevel)) {
        AddSkillPoints(reward->addSkillPoints, IncomeMoneyReasons::TankUpgrade);
    }
}

bool UserTable::AddItemToUser(int itemId, int count, IncomeItemReasons reason) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
    if (!item) return false;

    count = std::max(count, 1);
    RecordAcquisition(itemId, item->cost, item->cardCost, item->idMoneyType, count);
    // An exchange turns into coins at the list rate and never enters the inventory. GrantPurchase
    // returns early for this type, so the two methods do not call each other in circles.
    if (item->idItemType == ItemType::ConvertGemsToCoins) {
        GrantPurchase(*item, item->cardCost, count);
        return true;
    }
    UserDBManager::userInventory().AddItem(itemId, count, reason);
    const TankUpgradeRecord* upgrade = UpgradeOf(*item);
    // The tank is null whenever the upgrade is, so testing it first also guards the use of
    // upgradeLevel.
    if (const TankRecord* tank = TankOf(upgrade); tank && upgrade->upgradeLevel > 0) {
        UserDBManager::Raise(UserEvents::Get().onTankUpgrade, tank->tankName, upgrade->upgradeLevel);
    }
    return true;
}

// Looks at the catalogue alone; whether the player can afford the item is tested in TrySpentMoney.
bool UserTable::CanBuy(int itemId) const {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
    return item && !item->isHidden;
}

}  // namespace Quorval
