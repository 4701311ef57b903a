/*
 * Looks up chests, sells them and times the shop's free one, working from the game tables, the
 * player's profile and the settings. It keeps no state of its own, so each call reads the current
 * values.
 */
#include "game/ui/shared/chests/Chests.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/App.h"

namespace Quorval::Chests {

const ChestRecord* Find(int idChest) {
    const ChestRecord* chest = DBManager::chestTable().GetRecordById(idChest);
    // A chest without its item record counts as missing, so callers of Find can rely on both.
    if (chest && DBManager::itemTable().GetRecordById(chest->idItem)) return chest;
    Log::Warning("There is no chest {}", idChest);
    return nullptr;
}

std::string ResourcePath(const ChestRecord& chest) {
    return "Chests/" + chest.prefabName;
}

ItemRarity RarityOf(const ChestRecord& chest) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(chest.idItem);
    return item ? item->rarity : ItemRarity::Common;
}

bool Buy(const ChestRecord& chest, Price price, OutcomeMoneyReasons reason, const std::function<void()>& grant) {
    if (!App::Get<IPlayerDataService>().IsEnough(price, true)) return false;
    const bool bought = UserDBManager::Transact([&] {
        // Payment comes first; if it fails, `grant` is not called and the transaction reports
        // false.
        if (!UserDBManager::user().BuyItem(chest.idItem, price.cost, 0, price.moneyType, 1, reason)) return false;
        grant();
        return true;
    });
    if (bought) Sounds::Play(Sounds::UIBuy);
    return bought;
}

TimeSpan FreeChestWait() {
    const DateTime taken = UserDBManager::user().Current().shopFreeChestOpenDate;
    // Taken at 10:00 with a wait of 3600 seconds, the chest has 15 minutes left at 10:45 and minus
    // 15 at 11:15.
    return taken.AddSeconds(GameSettings::Instance().shopChestFreeTimeInSeconds) - Clock::UtcNow();
}

bool IsFreeChestDue() {
    // A wait of exactly zero is not yet due.
    return FreeChestWait() < TimeSpan{};
}

}  // namespace Quorval::Chests
