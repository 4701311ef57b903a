#pragma once

#include "engine/scene/Asset.h"
#include "game/data/storage/DBTable.h"
#include "game/data/types/EconomyTypes.h"

namespace Engine {
class Picture;
}

namespace Quorval {

/// Anything but a currency that a player can own, buy or receive.
struct ItemRecord : DBRecord {
    static constexpr const char* NotFoundIconFilename = "Media/Items/Item_0";

    ItemType idItemType = ItemType::TankUpgrade;
    std::string code;
    std::string name;         ///< A text key.
    std::string description;  ///< A text key.
    int cost = 0;
    /// The tank cards that a level consumes, a skill tree's base price in skill points, or an exchange's coins.
    int cardCost = 0;
    MoneyType idMoneyType = MoneyType::None;
    /// Not for sale and left out of tank lists.
    bool isHidden = false;
    int orderNum = 0;
    ItemRarity rarity = ItemRarity::Common;

    void Describe(Fields& fields);
    std::string GetIconFilename() const;
    Asset<Picture> GetIcon() const;
    /// The stand-by picture when there is none at that path.
    static Asset<Picture> LoadIcon(std::string_view itemTextureFilename);
};

class ItemTable : public GameTable<ItemRecord> {
public:
    ItemTable();

    /// Logs an error when there is no such item.
    const ItemRecord* GetRecordByCodeType(std::string_view code, ItemType itemType) const;
    std::vector<const ItemRecord*> GetRecordsByType(ItemType itemType) const;
    int GetCountOfType(ItemType itemType) const;
};

}  // namespace Quorval
