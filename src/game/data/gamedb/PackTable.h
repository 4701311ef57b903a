#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/EconomyTypes.h"

namespace Quorval {

/// A random bundle of items and currency. Its possible contents are in the item-pack table.
struct PackRecord : DBRecord {
    std::string code;
    /// The item that stands for this pack inside other packs.
    int idItem = 0;

    void Describe(Fields& fields);
};

class PackTable : public GameTable<PackRecord> {
public:
    PackTable();

    const PackRecord* GetRecordByIdItem(int idItem) const;
    /// One draw of the pack; empty when it has nothing to give.
    std::vector<ItemData> GetRandomItemData(int idPack) const;
    /// Everything the pack can give, each entry with a count of 1.
    std::vector<ItemData> GetAllItemData(int idPack, bool excludeZeroCardCost) const;

private:
    class Expansion;

    /// The chain of packs being expanded, so that a pack that contains itself ends.
    mutable std::vector<int> _packControList;
};

/// One possible content of a pack.
struct ItemPackRecord : DBRecord {
    int idItem = 0;  ///< 0 for currency.
    MoneyType idMoneyType = MoneyType::None;
    int idPack = 0;
    int maxCount = 1;
    int minCount = 1;
    int weight = 100;

    void Describe(Fields& fields);
};

class ItemPackTable : public GameTable<ItemPackRecord> {
public:
    ItemPackTable();

    /// With `excludeZeroCardCost`, cards of a tank whose next step needs no cards are left out.
    std::vector<const ItemPackRecord*> GetAllRecordsFromPack(int idPack, bool excludeZeroCardCost) const;
    /// A weighted draw that favours items the player holds already. Null for an empty pack.
    const ItemPackRecord* GetRandomRecordFromPack(int idPack) const;
};

}  // namespace Quorval
