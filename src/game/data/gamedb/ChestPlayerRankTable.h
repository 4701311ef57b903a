#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/ShopSlotContainer.h"

#include <optional>

namespace Quorval {

struct ShopTankGenerationSetting;
struct ShopTankSlotSetting;

/// Says that a chest can be won at a rank.
struct ChestPlayerRankRecord : DBRecord {
    int idPlayerRank = 0;
    int idChest = 0;

    void Describe(Fields& fields);
};

/// Which chests and tank cards belong to which rank, and the offers of the tank-card shop that follow from it.
class ChestPlayerRankTable : public GameTable<ChestPlayerRankRecord> {
public:
    ChestPlayerRankTable();

    std::vector<int> GetChestsByPlayerRank(int playerRank) const;
    /// The first rank that wins the chest, else the first that sells it, else 0.
    int GetPlayerRankByChest(int idChest) const;
    /// The rank that makes the tank available; 0 for an unknown tank.
    int GetPlayerRankForTank(int idTank) const;
    /// The card items of the tanks that become available at exactly that rank.
    std::vector<int> GetNewTankCardsOnPlayerRank(int playerRank, bool excludeZeroCardCost) const;
    /// The card items of the tanks that are available at that rank.
    std::vector<int> GetAllTankCardsOnPlayerRank(int playerRank, bool excludeZeroCardCost) const;
    /// Both ranks are included.
    std::vector<int> GetTankCardsInRankRange(int minPlayerRank, int maxPlayerRank) const;

    /// An offer for one shop slot, of a card that is not among `dublicateItems`. Empty when no card fits.
    std::optional<ShopSlotContainer> GetRandomShopSlotItem(
        const std::vector<ShopTankGenerationSetting>& shopTankGenerationSettings,
        const ShopTankSlotSetting& shopTankSlotSetting, int playerRank, const std::vector<int>& dublicateItems) const;
    ItemRarity GetRandomRarityInSlot(const ShopTankSlotSetting& shopTankSlotSetting) const;
    /// The shop sells only cards of owned tanks whose next level needs cards.
    bool CheckCorrectTankInShopSlot(int idItem) const;
};

}  // namespace Quorval
