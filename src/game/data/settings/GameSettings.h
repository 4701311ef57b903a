#pragma once

#include "game/data/settings/BattleRoyaleSettings.h"
#include "game/data/settings/PointCaptureSettings.h"
#include "game/data/settings/TankTypeDamageSetting.h"
#include "game/data/types/LocalNotificationType.h"
#include "game/framework/settings/ISettings.h"

#include <string>
#include <vector>

namespace Quorval {

struct TankCardsItem {
    int cardId = 0;
    int count = 0;

    void Describe(Fields& fields);
};

struct LocalNotificationInfo {
    LocalNotificationType type = LocalNotificationType::None;
    std::string title;    ///< A text key.
    std::string message;  ///< A text key.
    Color color;

    void Describe(Fields& fields);
};

/// How well bots fight against players up to a rank.
struct BotDifficultSetting {
    int maxPlayerRank = 1;
    float delayBetweenShotMul = 1;
    float spreadAngleMul = 1;
    /// The chance that a bot which drives into a point that its side does not own stays to capture it.
    float capturePoint = 0.5f;
    int shotsOnMoving = 2;
    float damageMul = 1;

    void Describe(Fields& fields);
};

/// The levels of the bots' tanks; both bounds can be drawn.
struct BotRankSetting {
    int minUpgradeLevel = 0;
    int maxUpgradeLevel = 0;

    void Describe(Fields& fields);
};

struct BuyTankCardSetting {
    ItemRarity itemRarity = ItemRarity::Common;
    int priceForOne = 0;
    MoneyType moneyType = MoneyType::None;

    void Describe(Fields& fields);
};

/// A shop slot of this rarity offers from `minCount` to `maxCount` lots of `mulCount` cards.
struct ShopTankGenerationSetting {
    ItemRarity itemRarity = ItemRarity::Common;
    int priceForOne = 0;
    MoneyType moneyType = MoneyType::None;
    int minCount = 0;
    int maxCount = 0;
    int mulCount = 0;

    void Describe(Fields& fields);
};

struct ShopTankSlotItemSetting {
    ItemRarity itemRarity = ItemRarity::Common;
    int weight = 0;

    void Describe(Fields& fields);
};

/// The rarities that one slot of the tank-card shop draws from.
struct ShopTankSlotSetting {
    std::vector<ShopTankSlotItemSetting> shopTankSlotItemSettings;

    void Describe(Fields& fields);
};

/// The tuning values of the economy, the shop, the bots and the battle.
struct GameSettings : ISettings {
    static constexpr const char* SETTINGS_ASSET_PATH = "Settings/GameSettings";

    /// The resource path of the start-up loader's template.
    std::string Loader;

    // A new profile.
    int startCoins = 0;
    int startGems = 0;
    int startRaiting = 0;
    int startKeys = 0;
    /// The first entry unlocks the start tank.
    std::vector<TankCardsItem> TanksCardsOnStart;
    int NameMaxChars = 15;

    // Chests, keys and the shop.
    std::vector<ItemRarity> chestCircle;
    int maxKeyInBankCount = 20;
    int restoreKeyInBankPerHour = 2;
    std::vector<ShopTankGenerationSetting> shopTankGenerationSetting;
    std::vector<ShopTankSlotSetting> shopTankSlotSettings;
    int shopTankSlotUpdateTimeInSeconds = 0;
    int shopChestFreeTimeInSeconds = 0;
    std::vector<BuyTankCardSetting> buyTankCardSettings;
    std::vector<LocalNotificationInfo> LocalNotifications;

    // Bots.
    std::vector<BotDifficultSetting> botDifficultSettings;
    /// Indexed by the player's rank.
    std::vector<BotRankSetting> botRankSettings;
    /// Players up to this rank get a room of their own, filled with bots.
    int playingOnlyWithBotOnPlayerRank = 1;
    /// The resource path of the bots' behaviour tree.
    std::string botTankBehavior;

    // Battle.
    Quorval::PointCaptureSettings PointCaptureSettings;
    BattleRoyaleSettings battleRoyaleSettings;
    std::vector<TankTypeDamageSetting> tankTypeDamageSettings;
    // A shot lands between these two distances from the aim point, in percent of the spread's radius.
    float CrosshairSpreading = 0;
    float CrosshairDensity = 100;
    int tankArrowSegmentCount = 15;
    int damageFromObstacle = 100;
    /// The seconds within which kills count as one series.
    float killSeriesDelay = 10;
    /// The seconds of warm-up before the choice of spawn points.
    float waitingTimeForBattleRoyale = 60;
    int MVP_Goldreward = 5;
    int addExpOnWin = 0;
    int addExpOnLose = 0;
    // Text keys.
    std::string messageOnEnemyBeginCapturePoint;
    std::string messageOnEnemyCapturedPoint;
    std::string messagePointCaptured;

    // Colours.
    /// Indexed by rank.
    std::vector<Color> playerRankColors;
    Color MiniMapPlayerColor{0, 0, 1, 1};
    Color MiniMapEnemyColor{1, 0, 0, 1};
    Color MiniMapNeutralColor;
    Color HUDPlayerColor{0, 0, 1, 1};
    Color HUDEnemyColor{1, 0, 0, 1};
    Color HUDNeutralColor;
    Color priceTextColorEnough;
    Color priceTextColorNotEnough;
    Color SkillColorMBT;
    Color SkillColorLight;
    Color SkillColorTankDestroyer;
    Color SkillColorLightAndMBT;
    Color SkillColorMBTAndTankDestroyer;
    Color SkillColorTankDestroyerAndLight;
    Color SkillColorMBTCommon;
    Color SkillColorLightCommon;
    Color SkillColorTankDestroyerCommon;
    Color SkillColorDisabled;

    static const GameSettings& Instance();
    void Describe(Fields& fields);

    /// The entries for the player's rank; the last ones for a rank beyond them.
    const BotDifficultSetting& CurrentBotDifficultSetting() const;
    const BotRankSetting& CurrentBotRanktSetting() const;
    /// Null when shots of that class do not weaken with distance.
    const TankTypeDamageSetting* GetTankTypeDamageSetting(TankTypes tankType) const;
    /// The price of one card in the upgrade dialog.
    Price GetPriceForCard(ItemRarity itemRarity) const;
};

}  // namespace Quorval
