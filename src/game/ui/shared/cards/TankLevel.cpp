/*
 * Gathers the four records that describe one level of a tank and answers questions about that
 * level. First, Current, Next, Previous and ToCollectFor differ only in how they pick the upgrade;
 * each passes it to Of, which joins it with its tank, weapon and item or gives nothing. The member
 * functions rely on that and dereference the records without checking. The functions at the end
 * work from a tank record alone.
 */
#include "game/ui/shared/cards/TankLevel.h"

#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/core/App.h"

namespace Quorval {
namespace {

const IDBDataService& Data() {
    return App::Get<IDBDataService>();
}

}  // namespace

std::optional<TankLevel> TankLevel::Of(const TankUpgradeRecord* upgrade) {
    // Lets the finders pass on a failed lookup as it is: no upgrade, no level.
    if (!upgrade) return std::nullopt;
    const TankLevel level{Data().GetTankRecordByUpgradeId(upgrade->id), upgrade,
                          Data().GetWeaponRecordByUpgradeId(upgrade->id),
                          Data().GetItemRecordByItemId(upgrade->idItem)};
    // A partly resolved level is never handed out, so a caller has only the optional to test.
    if (!level.tank || !level.weapon || !level.item) return std::nullopt;
    return level;
}

std::optional<TankLevel> TankLevel::First(const TankRecord& tank) {
    return Of(DBManager::tankUpgradeTable().GetTankUpgradeRecordByTankAndLevel(tank.id, 0, true));
}

std::optional<TankLevel> TankLevel::Current(const TankRecord& tank) {
    return Of(Data().GetCurrentTankUpgradeByTankId(tank.id));
}

std::optional<TankLevel> TankLevel::Next(const TankRecord& tank) {
    return Of(Data().GetNextTankUpgradeByTankId(tank.id));
}

std::optional<TankLevel> TankLevel::Previous(const TankRecord& tank) {
    return Of(Data().GetPrevTankUpgradeByTankId(tank.id));
}

std::optional<TankLevel> TankLevel::ToCollectFor(const TankRecord& tank) {
    return Of(DBManager::tankUpgradeTable().GetUpgradeToBuy(tank.id));
}

bool TankLevel::IsOwned() const {
    // Ownership goes by the level's own item, while the cards held are counted by the upgrade's
    // id.
    return Data().IsTankUpgradeInInventoryByItemId(item->id);
}

int TankLevel::CardsHeld() const {
    return Data().GetCardsCountByUpgradeId(upgrade->id);
}

int TankLevel::Power() const {
    return Data().GetTankPower(*upgrade, *weapon, *tank);
}

int TankLevel::PowerWithoutSkills() const {
    return Data().GetTankPowerWithoutSkills(*upgrade, *weapon, *tank);
}

const TankUpgradeRewardRecord* TankLevel::Reward() const {
    // Looked up by rarity and level, not by tank, so tanks whose items share a rarity get the same
    // reward at the same level.
    return DBManager::tankUpgradeRewardTable().GetRecordByType(item->rarity, upgrade->upgradeLevel);
}

int UnlockRank(const TankRecord& tank) {
    return DBManager::chestPlayerRankTable().GetPlayerRankForTank(tank.id);
}

std::optional<ItemRarity> RarityOf(const TankRecord& tank) {
    // This is the item of the tank's card, not the item of one of its levels. The result is empty
    // when there is no such record.
    const ItemRecord* card = Data().GetItemRecordByItemId(tank.idItem);
    return card ? std::optional{card->rarity} : std::nullopt;
}

Asset<Picture> TankPortrait(const TankRecord& tank) {
    // The prefab name serves as both folder and file: a prefab "Abc" loads "Tanks/Abc/Abc".
    return ItemRecord::LoadIcon("Tanks/" + tank.tankPrefab + "/" + tank.tankPrefab);
}

}  // namespace Quorval
