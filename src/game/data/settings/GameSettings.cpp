/*
 * Names the data keys of the game's tuning values and answers the lookups that depend on the
 * player's rank, a tank type or a card rarity. Instance gives access to the settings stored under
 * SETTINGS_ASSET_PATH. The two bot lookups read the current user's playerLevel on each call, so
 * their answer follows a change of rank. They expect a filled list, while the lookups by type and
 * rarity have an answer for a missing entry.
 */
#include "game/data/settings/GameSettings.h"

#include "engine/scene/Resources.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"

namespace Quorval {

void TankCardsItem::Describe(Fields& fields) {
    fields.Required("cardId", cardId);
    fields.Required("count", count);
}

void LocalNotificationInfo::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("title", title);
    fields.Required("message", message);
    fields.Optional("color", color);
}

void BotDifficultSetting::Describe(Fields& fields) {
    // Required because CurrentBotDifficultSetting selects an entry by this bound.
    fields.Required("maxPlayerRank", maxPlayerRank);
    fields.Optional("delayBetweenShotMul", delayBetweenShotMul);
    fields.Optional("spreadAngleMul", spreadAngleMul);
    fields.Optional("capturePoint", capturePoint);
    fields.Optional("shotsOnMoving", shotsOnMoving);
    fields.Optional("damageMul", damageMul);
}

void BotRankSetting::Describe(Fields& fields) {
    fields.Required("minUpgradeLevel", minUpgradeLevel);
    fields.Required("maxUpgradeLevel", maxUpgradeLevel);
}

void BuyTankCardSetting::Describe(Fields& fields) {
    fields.Required("itemRarity", itemRarity);
    fields.Required("priceForOne", priceForOne);
    fields.Required("moneyType", moneyType);
}

// The amounts multiply: minCount 2, maxCount 4 and mulCount 10 stand for offers of 20 to 40 cards.
void ShopTankGenerationSetting::Describe(Fields& fields) {
    fields.Required("itemRarity", itemRarity);
    fields.Required("priceForOne", priceForOne);
    fields.Required("moneyType", moneyType);
    fields.Required("minCount", minCount);
    fields.Required("maxCount", maxCount);
    fields.Required("mulCount", mulCount);
}

void ShopTankSlotItemSetting::Describe(Fields& fields) {
    fields.Required("itemRarity", itemRarity);
    fields.Required("weight", weight);
}

void ShopTankSlotSetting::Describe(Fields& fields) {
    fields.Required("shopTankSlotItemSettings", shopTankSlotItemSettings);
}

const GameSettings& GameSettings::Instance() {
    return *Resources::Load<GameSettings>(SETTINGS_ASSET_PATH);
}

// The keys match the member names exactly, including their mixed case and spelling, so renaming a
// member alone does not rename its key.
void GameSettings::Describe(Fields& fields) {
    fields.Required("Loader", Loader);
    fields.Optional("startCoins", startCoins);
    fields.Optional("startGems", startGems);
    fields.Optional("startRaiting", startRaiting);
    fields.Optional("startKeys", startKeys);
    // The order of the entries matters, since the first one unlocks the start tank.
    fields.Required("TanksCardsOnStart", TanksCardsOnStart);
    fields.Optional("NameMaxChars", NameMaxChars);

    fields.Required("chestCircle", chestCircle);
    fields.Optional("maxKeyInBankCount", maxKeyInBankCount);
    fields.Optional("restoreKeyInBankPerHour", restoreKeyInBankPerHour);
    fields.Required("shopTankGenerationSetting", shopTankGenerationSetting);
    fields.Required("shopTankSlotSettings", shopTankSlotSettings);
    fields.Required("shopTankSlotUpdateTimeInSeconds", shopTankSlotUpdateTimeInSeconds);
    fields.Required("shopChestFreeTimeInSeconds", shopChestFreeTimeInSeconds);
    fields.Required("buyTankCardSettings", buyTankCardSettings);
    fields.Optional("LocalNotifications", LocalNotifications);

    // The order of this list matters too: CurrentBotDifficultSetting takes the first entry that
    // fits, so the entries must rise by maxPlayerRank.
    fields.Required("botDifficultSettings", botDifficultSettings);
    // The position in the list is the rank, starting at 0. An entry inserted in the middle shifts
    // the levels for all ranks after it.
    fields.Required("botRankSettings", botRankSettings);
    fields.Optional("playingOnlyWithBotOnPlayerRank", playingOnlyWithBotOnPlayerRank);
    fields.Required("botTankBehavior", botTankBehavior);

    fields.Required("PointCaptureSettings", PointCaptureSettings);
    fields.Required("battleRoyaleSettings", battleRoyaleSettings);
    // Can be left out, because GetTankTypeDamageSetting answers null for a class that has no
    // entry.
    fields.Optional("tankTypeDamageSettings", tankTypeDamageSettings);
    fields.Optional("CrosshairSpreading", CrosshairSpreading);
    fields.Optional("CrosshairDensity", CrosshairDensity);
    fields.Optional("tankArrowSegmentCount", tankArrowSegmentCount);
    fields.Optional("damageFromObstacle", damageFromObstacle);
    fields.Optional("killSeriesDelay", killSeriesDelay);
    fields.Optional("waitingTimeForBattleRoyale", waitingTimeForBattleRoyale);
    fields.Optional("MVP_Goldreward", MVP_Goldreward);
    fields.Optional("addExpOnWin", addExpOnWin);
    fields.Optional("addExpOnLose", addExpOnLose);
    fields.Required("messageOnEnemyBeginCapturePoint", messageOnEnemyBeginCapturePoint);
    fields.Required("messageOnEnemyCapturedPoint", messageOnEnemyCapturedPoint);
    fields.Required("messagePointCaptured", messagePointCaptured);

    fields.Optional("playerRankColors", playerRankColors);
    // The player and enemy colours of the map and the HUD start as blue and red in the header; the
    // neutral ones start as a default Color.
    fields.Optional("MiniMapPlayerColor", MiniMapPlayerColor);
    fields.Optional("MiniMapEnemyColor", MiniMapEnemyColor);
    fields.Optional("MiniMapNeutralColor", MiniMapNeutralColor);
    fields.Optional("HUDPlayerColor", HUDPlayerColor);
    fields.Optional("HUDEnemyColor", HUDEnemyColor);
    fields.Optional("HUDNeutralColor", HUDNeutralColor);
    fields.Optional("priceTextColorEnough", priceTextColorEnough);
    fields.Optional("priceTextColorNotEnough", priceTextColorNotEnough);
    fields.Optional("SkillColorMBT", SkillColorMBT);
    fields.Optional("SkillColorLight", SkillColorLight);
    fields.Optional("SkillColorTankDestroyer", SkillColorTankDestroyer);
    fields.Optional("SkillColorLightAndMBT", SkillColorLightAndMBT);
    fields.Optional("SkillColorMBTAndTankDestroyer", SkillColorMBTAndTankDestroyer);
    fields.Optional("SkillColorTankDestroyerAndLight", SkillColorTankDestroyerAndLight);
    fields.Optional("SkillColorMBTCommon", SkillColorMBTCommon);
    fields.Optional("SkillColorLightCommon", SkillColorLightCommon);
    fields.Optional("SkillColorTankDestroyerCommon", SkillColorTankDestroyerCommon);
    fields.Optional("SkillColorDisabled", SkillColorDisabled);
}

// Finds the first entry whose upper bound reaches the player's rank. With bounds 3 and 10, rank 3
// gets the first entry, rank 4 the second, and rank 12 also the second as the last one.
const BotDifficultSetting& GameSettings::CurrentBotDifficultSetting() const {
    const int rank = UserDBManager::user().Current().playerLevel;
    const auto found = std::ranges::find_if(botDifficultSettings,
                                            [rank](const auto& setting) { return setting.maxPlayerRank >= rank; });
    // On an empty list the index wraps round to a huge number and at() throws std::out_of_range.
    return found == botDifficultSettings.end() ? botDifficultSettings.at(botDifficultSettings.size() - 1) : *found;
}

const BotRankSetting& GameSettings::CurrentBotRanktSetting() const {
    // The clamp has to come before the cast: a level of -1 would otherwise turn into a huge index
    // and select the last entry instead of the first.
    const auto rank = static_cast<std::size_t>(std::max(UserDBManager::user().Current().playerLevel, 0));
    // With 4 entries, rank 2 reads index 2 and rank 9 reads index 3. An empty list makes at()
    // throw.
    return botRankSettings.at(std::min(rank, botRankSettings.size() - 1));
}

// The pointer leads into the settings' own list, so the caller must not delete it and must check
// it for null.
const TankTypeDamageSetting* GameSettings::GetTankTypeDamageSetting(TankTypes tankType) const {
    const auto found = std::ranges::find(tankTypeDamageSettings, tankType, &TankTypeDamageSetting::tankType);
    return found == tankTypeDamageSettings.end() ? nullptr : &*found;
}

// A rarity without an entry gives a default Price and no error, so a caller cannot tell from the
// call itself that the entry is absent.
Price GameSettings::GetPriceForCard(ItemRarity itemRarity) const {
    const auto found = std::ranges::find(buyTankCardSettings, itemRarity, &BuyTankCardSetting::itemRarity);
    return found == buyTankCardSettings.end() ? Price{} : Price{found->moneyType, found->priceForOne};
}

}  // namespace Quorval
