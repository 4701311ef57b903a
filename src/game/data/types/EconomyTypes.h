#pragma once

namespace Quorval {

enum class ItemType {
    TankUpgrade,
    TankCard,
    TankSlot,
    Pack,
    Chest,
    GameArena,
    Skill,
    ConvertGemsToCoins,
    Ability,
    TankCrew,
};

enum class ItemRarity { Common, Uncommon, Rare, Epic };

constexpr bool IsValid(ItemRarity value) {
    return value >= ItemRarity::Common && value <= ItemRarity::Epic;
}

enum class MoneyType { None, Coins, Gems, Keys };

/// One entry of a reward list: `count` of the item `idItem` or, when that is 0, of the currency `moneyType`.
struct ItemData {
    int idItem = 0;
    MoneyType moneyType = MoneyType::None;
    int count = 0;

    bool operator==(const ItemData&) const = default;
};

struct Price {
    MoneyType moneyType = MoneyType::None;
    int cost = 0;

    bool operator==(const Price&) const = default;
};

/// What reaching ranks for the first time granted.
struct RankGrant {
    int coins = 0;
    int gems = 0;
    int skillPoints = 0;

    bool operator==(const RankGrant&) const = default;
};

// The reasons for a change of balance or inventory. They reach the analytics events by name and nothing else.

enum class IncomeMoneyReasons {
    LevelUp,
    TankUpgrade,
    MatchEnd,
    MatchEndAdv,
    ConvertHardToSoft,
    DailyMission,
    LobbyChestOpen,
    ShopChest,
    LobbyChestUnlockNow,
    ShopFreeChest,
    IapShop,
    IapOffer,
    TrophyRoad,
};

enum class OutcomeMoneyReasons {
    None,
    LobbyChestUnlockNow,
    ShopChestUnlockNow,
    FastConvertHardToSoft,
    ShopSlotTank,
    SkillUpgrade,
    ConvertHardToSoft,
    TankUpgrade,
    ResultChestUnlockNow,
    BuyCards,
    BuyTank,
};

enum class IncomeItemReasons {
    Buy,
    FirstItemOnDataBaseInit,
    RefreshBrachSkills,
    DailyMission,
    LobbyChestOpen,
    LobbyChestUnlockNow,
    ShopChest,
    ShopFreeChest,
    IapOffer,
    TrophyRoad,
    Cheat,
};

}  // namespace Quorval
