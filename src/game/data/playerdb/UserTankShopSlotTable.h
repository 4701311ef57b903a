#pragma once

#include "game/data/storage/WriteableDBTable2.h"
#include "game/data/types/EconomyTypes.h"

namespace Quorval {

struct GameSettings;

/// One offer of the tank-card shop. Its id is the slot's number plus 1.
struct UserTankShopSlotRecord : WriteableDBRecord {
    /// 0 for an empty slot.
    int idItem = 0;
    int count = 0;
    int totalPrice = 0;
    MoneyType idMoneyType = MoneyType::None;
    bool buyed = false;

    static std::vector<DBFieldInfo> Columns();
};

/// The offers of the tank-card shop. `slot` counts from 0; `slotIndex` is a record id and counts from 1.
class UserTankShopSlotTable : public PlayerTable<UserTankShopSlotRecord> {
public:
    explicit UserTankShopSlotTable(SQLiteDB2& database) : PlayerTable(database, "UserTankShopSlot") {}

    /// Draws every slot anew and restarts the shop's period.
    void GenerateAllSlots(const GameSettings& settings);
    /// Draws an offer that avoids `dublicateItems` if it can, and adds its item to them. A slot from `slotCount` on
    /// is emptied instead. Returns whether there is a new offer.
    bool GenerateTankInSlot(const GameSettings& settings, int slot, int slotCount, std::vector<int>& dublicateItems);
    /// Draws one slot anew, avoiding the items of the others.
    bool GenerateTankInSlot(const GameSettings& settings, int slot);
    /// The slot's record. A missing one is made, but not saved.
    UserTankShopSlotRecord& FillSlot(int slotIndex);
    /// Each offer can be bought once.
    bool BuySlot(int slotIndex);
};

}  // namespace Quorval
