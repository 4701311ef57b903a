#pragma once

#include "game/data/storage/DBTable.h"

namespace Quorval {

/// A rank. Its id is the `playerLevel` of the player's profile.
struct PlayerRankRecord : DBRecord {
    std::string iconName;  ///< May be empty: see `GetIconName`.
    std::string code;
    std::string name;  ///< A text key.
    int raiting = 0;   ///< The rating at which the rank begins.
    /// The rating below which a player who holds the rank loses it.
    int minRaiting = 0;
    int tankSlotCount = 0;
    int idChestShop1 = 0;  ///< The shop's free chest. The other three have a price.
    int idChestShop2 = 0;
    int idChestShop3 = 0;
    int idChestShop4 = 0;
    int tankCardShopSlotCount = 0;
    /// The capture score that wins in a room created by a player of this rank.
    int victoryPoints = 0;
    /// The epic tanks that one bot may have. No asset sets it.
    int maxEpicCount = 0;

    void Describe(Fields& fields);
    /// The picture under "Ranks/": the rank's own, or that of the nearest lower rank that has one.
    std::string GetIconName() const;
};

class PlayerRankTable : public GameTable<PlayerRankRecord> {
public:
    PlayerRankTable();

    /// The lowest rank for a rating below every threshold.
    const PlayerRankRecord* GetRecordByRaiting(int raiting) const;
    /// The lowest rank from 1 up that has that many tank-card shop slots, or -1.
    int GetRankWhenTankCardSlotOpen(int slot) const;
    /// The first rank whose shop has the chest, or 0.
    int GetPlayerRankByChest(int idChest) const;
};

/// What the level screens show for reaching the rank of the same id.
struct PlayerLevelRecord : DBRecord {
    int exp = 0;
    int addSkillPoints = 0;
    int addCoins = 0;
    int addGems = 0;

    void Describe(Fields& fields);
};

class PlayerLevelTable : public GameTable<PlayerLevelRecord> {
public:
    PlayerLevelTable();
};

}  // namespace Quorval
