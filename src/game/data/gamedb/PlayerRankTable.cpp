/*
 * Loads the ranks and the level rewards from their folders and answers lookups on the ranks. Both
 * constructors sort by id after loading, and the rank lookups lean on that order: the first match
 * is then the lowest rank and the last match the highest.
 */
#include "game/data/gamedb/PlayerRankTable.h"

#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

void PlayerRankRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("iconName", iconName);
    fields.Required("code", code);
    fields.Required("rankName", name);
    fields.Required("raiting", raiting);
    fields.Required("minRaiting", minRaiting);
    fields.Required("tankSlotCount", tankSlotCount);
    fields.Optional("chestShop1", idChestShop1);
    fields.Optional("chestShop2", idChestShop2);
    fields.Optional("chestShop3", idChestShop3);
    fields.Optional("chestShop4", idChestShop4);
    fields.Required("tankCardShopSlotCount", tankCardShopSlotCount);
    fields.Required("victoryPoints", victoryPoints);
}

std::string PlayerRankRecord::GetIconName() const {
    // Each rank without a picture asks the one below it, so if 5 and 4 have none, 5 ends up with
    // the picture of 3. The search ends with an empty name at id 1 or where an id is missing.
    if (!iconName.empty() || id <= 1) return iconName;
    const auto* below = _parentTable->GetRecordById<const PlayerRankRecord>(id - 1);
    return below ? below->GetIconName() : std::string{};
}

PlayerRankTable::PlayerRankTable() : TypedTable("PlayerRank") {
    AddRecords<PlayerRankRecord>(*this, "Settings/DB/PlayerRanks");
    SortById();
}

const PlayerRankRecord* PlayerRankTable::GetRecordByRaiting(int raiting) const {
    // The last match is the highest rank reached as long as thresholds rise with the ids. With
    // thresholds 0, 100 and 250, a rating of 120 matches the first two and gives the second.
    const auto reached = FindAll([&](const auto& rank) { return rank.raiting <= raiting; });
    return reached.empty() ? GetRecordByIndex(0) : reached.back();
}

int PlayerRankTable::GetRankWhenTankCardSlotOpen(int slot) const {
    // Records with an id below 1 are passed over. If ranks 1 to 3 have 2, 2 and 3 slots, slot 3
    // opens at rank 3 and slot 4 gives -1.
    const PlayerRankRecord* first =
        FindFirst([&](const auto& rank) { return rank.id >= 1 && rank.tankCardShopSlotCount >= slot; });
    return first ? first->id : -1;
}

int PlayerRankTable::GetPlayerRankByChest(int idChest) const {
    const PlayerRankRecord* first = FindFirst([idChest](const PlayerRankRecord& rank) {
        return rank.idChestShop1 == idChest || rank.idChestShop2 == idChest || rank.idChestShop3 == idChest ||
               rank.idChestShop4 == idChest;
    });
    return first ? first->id : 0;
}

void PlayerLevelRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("exp", exp);
    fields.Optional("addSkillPoints", addSkillPoints);
    fields.Optional("addCoins", addCoins);
    fields.Optional("addGems", addGems);
}

PlayerLevelTable::PlayerLevelTable() : TypedTable("PlayerLevel") {
    AddRecords<PlayerLevelRecord>(*this, "Settings/DB/PlayerLevels");
    SortById();
}

}  // namespace Quorval
