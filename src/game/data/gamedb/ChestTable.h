#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/EconomyTypes.h"
#include "game/framework/utility/MinMaxData.h"

#include <array>

namespace Quorval {

enum class ChestPackTypes { Unknown, Money, CommonTank, RareTank, EpicTank };

/// The most different cards of each `ItemRarity` that one roll may hold; 0 is no cap.
using RarityCaps = std::array<int, 4>;

struct ChestRecord : DBRecord {
    int idItem = 0;        ///< Its `cost` and `idMoneyType` are the chest's price.
    std::string name;      ///< A text key.
    float timeToOpen = 0;  ///< Seconds.
    /// The name of the chest's picture and model under "Chests/".
    std::string prefabName;
    int weight = 0;
    int maxCommonDifferentCards = 0;
    int maxRareDifferentCards = 0;
    int maxEpicDifferentCards = 0;
    /// The most entries in one roll for tanks that the player lacks.
    int maxNewTankCards = 0;
    /// The chance (0 to 1) that a roll without such an entry gets one.
    float newCardPercent = 0;

    void Describe(Fields& fields);
    RarityCaps MaxDifferentCards() const;
    /// The ids of the tank cards that the chest can give, each once.
    std::vector<int> GetTankCards(bool excludeZeroCardCost) const;
};

class ChestTable : public GameTable<ChestRecord> {
public:
    ChestTable();

    const ChestRecord* GetRecordByIdItem(int idItem) const;
    Price GetChestCost(int idChest) const;
    /// What it costs to open the chest in a slot at once. The price falls with the time left.
    Price GetChestCostInSlot(int slot) const;
    /// One roll of the chest. Granting it is up to the caller.
    std::vector<ItemData> GetChestItems(int idChest) const;
    /// The least and most that the chest's parts of one kind give of a currency, or of cards for `MoneyType::None`.
    MinMaxData GetMinMaxDataFromChest(int idChest, ChestPackTypes chestPackType, MoneyType moneyType) const;
    /// A chest of that rank, of the next rarity in the player's chest cycle, which moves on. Null if the rank has none.
    const ChestRecord* GetRandomChest(int playerRank) const;
};

/// One part of a chest: a pack and how often it is drawn.
struct ChestPackRecord : DBRecord {
    int idChest = 0;
    int idPack = 0;
    int maxCount = 1;
    int minCount = 1;
    ChestPackTypes idChestPackType = ChestPackTypes::Unknown;

    void Describe(Fields& fields);
    /// Widens the range by what this part can give from the pack.
    MinMaxData ApplyMinMaxData(MinMaxData minMaxData, int pack, MoneyType moneyType) const;
};

class ChestPackTable : public GameTable<ChestPackRecord> {
public:
    ChestPackTable();

    std::vector<const ChestPackRecord*> GetChestPackRecords(int idChest) const;
    /// One roll of one part.
    std::vector<ItemData> GetItemData(int idChestPack) const;
    /// The part's possible contents.
    std::vector<ItemData> GetAllItemData(int idChestPack, bool excludeZeroCardCost) const;
};

}  // namespace Quorval
