/*
 * Loads the item records and finds them by code and type, and gives each item its icon by a path
 * built from its id. Lookups return pointers into the table's own records.
 */
#include "game/data/gamedb/ItemTable.h"

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

void ItemRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("itemType", idItemType);
    fields.Required("code", code);
    fields.Optional("itemName", name);
    fields.Optional("itemDescription", description);
    fields.Optional("cardCost", cardCost);
    fields.Optional("cost", cost);
    fields.Optional("moneyType", idMoneyType);
    fields.Optional("itemRarity", rarity);
    fields.Optional("isHidden", isHidden);
    fields.Optional("orderNum", orderNum);
}

std::string ItemRecord::GetIconFilename() const {
    return fmt::format("Media/Items/Item_{}", id);
}

Asset<Picture> ItemRecord::GetIcon() const {
    return LoadIcon(GetIconFilename());
}

Asset<Picture> ItemRecord::LoadIcon(std::string_view itemTextureFilename) {
    const Asset<Picture> icon = Resources::Find<Picture>(itemTextureFilename);
    // The first lookup may come back empty, and only then is the stand-by picture loaded. Its path
    // is the one that an item with id 0 would get.
    return icon ? icon : Resources::Load<Picture>(NotFoundIconFilename);
}

ItemTable::ItemTable() : TypedTable("Item") {
    AddRecords<ItemRecord>(*this, "Settings/DB/Items");
}

const ItemRecord* ItemTable::GetRecordByCodeType(std::string_view code, ItemType itemType) const {
    // Both must match, so items of different types may share a code.
    const ItemRecord* found =
        FindFirst([&](const auto& item) { return item.idItemType == itemType && item.code == code; });
    if (!found) Log::Error("Not found ItemRecord for {}", code);
    // Still null after the error is logged, so callers have to check it.
    return found;
}

std::vector<const ItemRecord*> ItemTable::GetRecordsByType(ItemType itemType) const {
    return FindAll([&](const auto& item) { return item.idItemType == itemType; });
}

int ItemTable::GetCountOfType(ItemType itemType) const {
    // Counts in place, without building the list that GetRecordsByType returns.
    return static_cast<int>(std::ranges::count(Records(), itemType, &ItemRecord::idItemType));
}

}  // namespace Quorval
