/*
 * Walks the shipped tables and follows the ids, names and paths in their records to what they
 * point at, failing where a link leads nowhere or a number breaks the game's balance. The first
 * tests cover the records themselves, then tanks, tutorial, ranks and shop, and the last ones the
 * pictures, templates and scenes. The lookup helpers dereference what they find, so a record whose
 * link may be missing is asserted before it is used. A few tests also rely on the fresh profile
 * that the fixture starts with.
 */
#include <set>

#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/data/settings/ShopSettings.h"
#include "tests/game/data/gamedb/GameTablesTest.h"

// What the rest of the game takes for granted about the shipped tables.

namespace Quorval {
namespace {

struct GameContent : GameTablesTest {
    // An id without a record gives false just like one of another type, so this also serves as a
    // check that the item exists.
    static bool IsItemOf(int idItem, ItemType type) {
        const ItemRecord* item = DBManager::itemTable().GetRecordById(idItem);
        return item && item->idItemType == type;
    }
    // The weapon must exist. A level's link to it is asserted in the test of whole levels, and
    // other callers take it for granted.
    static const WeaponRecord& WeaponOf(const TankUpgradeRecord& level) {
        return *DBManager::weaponTable().GetRecordById(level.idWeapon);
    }
    template <class T>
    static void ExpectResource(const std::string& path) {
        // The type is part of the search: one path can lead to both a picture and a template.
        EXPECT_TRUE(Resources::Find<T>(path)) << "there is no " << TypeName(typeid(T)) << " " << path;
    }
    /// Weapons, bullets and modules each have a folder that is named after their template.
    static void ExpectInOwnFolder(std::string_view folder, const std::string& name) {
        // The name is used twice, so "Weapons" and "Gun" give "Weapons/Gun/Gun".
        ExpectResource<Template>(fmt::format("{0}/{1}/{1}", folder, name));
    }
};

TEST_F(GameContent, NoRecordIsLostToARepeatedId) {
    // The pairs hold references, so the tables are looked at in place and not copied.
    const std::pair<const DBTable&, std::string> tables[] = {
        {DBManager::itemTable(), "Items"},
        {DBManager::tankTable(), "Tanks"},
        {DBManager::weaponTable(), "Weapons"},
        {DBManager::packTable(), "Packs"},
        {DBManager::itemPackTable(), "ItemPacks"},
        {upgrades(), "TankUpgrades"},
        {chests(), "Chests"},
        {DBManager::chestPackTable(), "ChestPacks"},
        {DBManager::chestPlayerRankTable(), "ChestPlayerRanks"},
        {DBManager::skillTreeTable(), "SkillTrees"},
        {DBManager::missionRewardTable(), "MissionRewards"},
        {DBManager::raitingRewardTable(), "RaitingRewards"},
    };
    // Two records with the same id would share one place in the table, which would then count one
    // fewer than its folder lists.
    for (const auto& [table, folder] : tables)
        EXPECT_EQ(table.Count(), std::ssize(ListRecordLayers("Settings/DB/" + folder))) << folder;
}

TEST_F(GameContent, EveryLevelIsWholeAndStrongerThanTheLast) {
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        SCOPED_TRACE(tank.tankName);
        // Asserted because the lookups below dereference this item. A failure ends the whole test,
        // not just this tank.
        ASSERT_TRUE(IsItemOf(tank.idItem, ItemType::TankCard));
        EXPECT_GT(Item(tank.idItem).cardCost, 0);
        EXPECT_TRUE(ranks().GetRecordById(tank.playerLevel));
        // Both are carried from level to level, which relies on the levels being listed in
        // ascending order.
        int number = 0, lastPower = 0;
        for (const TankUpgradeRecord* level : upgrades().GetAllUpgradesForTank(tank.id)) {
            // Levels must be numbered 0, 1, 2 and so on without a gap, since other code reaches
            // them by index.
            EXPECT_EQ(level->upgradeLevel, number++);
            EXPECT_LE(level->activeAbilitySettings.size(), 3u);
            ASSERT_TRUE(IsItemOf(level->idItem, ItemType::TankUpgrade));
            ASSERT_TRUE(DBManager::weaponTable().GetRecordById(level->idWeapon));
            const ItemRecord& price = Item(level->idItem);
            // A level's price item repeats the rarity of the tank's card, and the reward for an
            // upgrade is looked up by it.
            EXPECT_EQ(price.rarity, Item(tank.idItem).rarity);
            EXPECT_NE(price.idMoneyType, MoneyType::None) << "the level would be free";
            if (tank.idTankPlaceType == TankPlaceTypes::Arsenal) {
                EXPECT_GT(price.cardCost, 0) << "the tank's cards would stop coming";
            } else if (level->upgradeLevel > 0) {
                // Level 0 is exempt, because it comes with the tank and is not reached by an
                // upgrade.
                EXPECT_TRUE(price.cardCost == 0 && price.isHidden) << "no screen upgrades a hangar tank";
            }
            EXPECT_TRUE(DBManager::tankUpgradeRewardTable().GetRecordByType(price.rarity, level->upgradeLevel));
            const int power = queries().GetTankPowerWithoutSkills(*level, WeaponOf(*level), tank);
            // The exchange hands back the previous level's power while storing the new one. Powers
            // of 100 and 120 are compared as 100 > 0 and 120 > 100, and an equal power fails.
            EXPECT_GT(power, std::exchange(lastPower, power));
        }
        // A tank needs at least one level to be upgraded to.
        ASSERT_GT(number, 1);
        if (tank.idTankPlaceType == TankPlaceTypes::Arsenal) {
            // The first level of an arsenal tank must cost no money, as its cards alone unlock it.
            EXPECT_EQ(LevelItem(tank, 0).cost, 0);
        }
    }
}

TEST_F(GameContent, EqualRaritiesHaveLikePowerAndADuelTakesFiveToEightHits) {
    // Both containers are sorted: rarities come in rising order, and each set has its weakest tank
    // first and its strongest last.
    std::map<ItemRarity, std::set<int>> powers;
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        const TankUpgradeRecord& first = *upgrades().GetAllUpgradesForTank(tank.id).front();
        powers[Item(tank.idItem).rarity].insert(queries().GetTankPower(first, WeaponOf(first), tank));
        // Each tank is shot at with its own first weapon, and a part hit counts as a whole one.
        // With 1000 hit points, 150 damage and a factor of 1, that is 6.67, so 7 hits.
        const auto hits = [&](float armor) { return CeilToInt(first.hitPoints / (WeaponOf(first).damage * armor)); };
        // The front sets the lower bound and the side the upper one, so a duel is neither over at
        // once nor drawn out.
        EXPECT_GE(hits(first.armorFront), 5) << tank.tankName;
        EXPECT_LE(hits(first.armorSide), 8) << tank.tankName;
    }
    int strongestBelow = 0;
    for (const auto& [rarity, figures] : powers) {
        // The strongest tank of a rarity must stay less than 5% above the weakest. If the weakest
        // has 200, the strongest must stay below 210.
        EXPECT_LT(*figures.rbegin(), *figures.begin() * 1.05) << EnumName(rarity);
        // The weakest tank of a rarity must still beat the strongest of the one below. The
        // exchange keeps this rarity's best for the next turn.
        EXPECT_GT(*figures.begin(), std::exchange(strongestBelow, *figures.rbegin())) << EnumName(rarity);
    }
}

TEST_F(GameContent, BotsAndPickupsHaveTanksToChooseFrom) {
    // At least one hangar tank has to be below Epic, or a choice that leaves out epic tanks would
    // come up empty.
    EXPECT_TRUE(std::ranges::any_of(queries().GetTankList(TankPlaceTypes::Hangar), [](const TankRecord* tank) {
        return Item(tank->idItem).rarity != ItemRarity::Epic;
    }));
    for (const ItemRarity rarity : EnumValues<ItemRarity>()) {
        // Owned and unowned tanks are listed separately, so the two sizes together give the whole
        // arsenal of this rarity.
        const std::size_t arsenal =
            queries().GetArsenalTankList(true, rarity).size() + queries().GetArsenalTankList(false, rarity).size();
        // The arsenal collects the rarer tanks; the common ones are the hangar's.
        if (rarity == ItemRarity::Common) {
            EXPECT_EQ(arsenal, 0u);
        } else {
            EXPECT_GE(arsenal, 2u) << EnumName(rarity);
        }
        EXPECT_TRUE(settings().battleRoyaleSettings.GetRepairKitSettingByRarity(rarity));
    }
    for (const BattleRoyaleGearItemSettings& gear : settings().battleRoyaleSettings.gearItemSettings) {
        EXPECT_GT(gear.value, 1);
        // The rarity is found again from the value alone, so two rarities that shared a value
        // could not both pass.
        EXPECT_EQ(settings().battleRoyaleSettings.GetRarityForGear(gear.value), gear.rarity);
    }
    const auto& names = RandomNamesSettings::Instance();
    // The set drops repeated names, so more than 40 different ones are needed.
    EXPECT_GT(std::set(names.RandomBotNamesList.begin(), names.RandomBotNamesList.end()).size(), 40u);
    // The size of a string counts bytes, not letters.
    for (const std::string& name : names.RandomNamesList) EXPECT_LE(std::ssize(name), settings().NameMaxChars);
}

TEST_F(GameContent, EveryAbilityAndSkillEffectIsInUse) {
    // Together with the lookup of each kind below, equal numbers leave no room for a second file
    // of the same kind.
    EXPECT_EQ(Resources::List("Settings/DB/Abilitys", ".asset.json").size(), EnumValues<AbilityTypes>().size());
    for (const AbilityTypes kind : EnumValues<AbilityTypes>()) {
        const AbilityRecord* ability = DBManager::abilityTable().GetRecordByType(kind);
        ASSERT_TRUE(ability) << EnumName(kind);
        EXPECT_TRUE(IsItemOf(ability->idItem, ItemType::Ability));
        // Counts the links from tank levels to this ability. With none, no tank could ever use it.
        EXPECT_GT(std::ranges::count(DBManager::tankUpgradeAbilityTable().Records(), ability->id,
                                     &TankUpgradeAbilityRecord::idAbility),
                  0)
            << EnumName(kind);
    }
    for (const SkillType kind : EnumValues<SkillType>()) {
        // A skill type that no record uses would be an effect that players cannot get.
        EXPECT_GT(std::ranges::count(DBManager::skillTable().Records(), kind, &SkillRecord::idSkillType), 0)
            << EnumName(kind);
    }
    for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) {
        EXPECT_TRUE(IsItemOf(tree.idItem, ItemType::Skill)) << tree.code;
        // A tree without skills would have nothing to learn in it.
        EXPECT_FALSE(DBManager::skillTable().GetRecordsBySkillTree(tree.id).empty()) << tree.code;
    }
}

TEST_F(GameContent, TheTutorialFindsWhatItNames) {
    EXPECT_EQ(StartTank().idTankPlaceType, TankPlaceTypes::Hangar);
    // The constant has to stay in step with the settings: renumbering the upgrades or choosing
    // another start tank breaks this.
    EXPECT_EQ(upgrades().GetRecordById(TankUpgradeTable::StartTankUpgradeId)->idTank, StartTank().id);
    // A new player also owns an arsenal tank, but with this flag only the start tank's upgrade is
    // listed.
    EXPECT_EQ(upgrades().GetAllUserTankUpgrades(false), std::vector{TankUpgradeTable::StartTankUpgradeId});
    // These ids are fixed numbers, so the records behind them must not be renumbered or removed.
    EXPECT_TRUE(DBManager::abilityTable().GetRecordById(2));
    EXPECT_TRUE(DBManager::gameArenaTable().GetRecordById(1));
    EXPECT_TRUE(DBManager::gameArenaTable().GetRecordByIdScene(3));
    EXPECT_TRUE(chests().GetRecordById(1) && chests().GetRecordById(2));

    const ItemRecord& card = Item(LockedTank().idItem);
    EXPECT_EQ(LockedTank().idTankPlaceType, TankPlaceTypes::Arsenal);
    // The card has to be visible, of a rarity the arsenal collects, and within reach of a player
    // at rank 1.
    EXPECT_TRUE(!card.isHidden && card.rarity != ItemRarity::Common && LockedTank().playerLevel <= 1);
    ASSERT_EQ(chests().GetChestCost(4).moneyType, MoneyType::Keys);
    // The keys a player starts with must pay for the chest.
    EXPECT_LE(chests().GetChestCost(4).cost, settings().startKeys);
    // A chest's contents are random, so one lucky roll would prove little.
    for (int attempt = 0; attempt < 50; ++attempt) {
        UserDBManager::Transact([] {
            EXPECT_TRUE(user().BuyItem(chests().GetRecordById(4)->idItem, OutcomeMoneyReasons::ShopChestUnlockNow));
            service().GrantChestRewards(chests().GetChestItems(4), IncomeMoneyReasons::ShopChest,
                                        IncomeItemReasons::ShopChest);
            // This single chest must both unlock the tank and leave enough cards and money for its
            // next level.
            EXPECT_TRUE(upgrades().IsTankOwned(LockedTankId));
            EXPECT_TRUE(user().BuyItem(LevelItem(LockedTank(), 1).id, OutcomeMoneyReasons::TankUpgrade));
            // Returning false undoes the purchase and the rewards, so each attempt starts again
            // with the tank locked and the keys unspent.
            return false;
        });
    }
}

TEST_F(GameContent, EveryRankIsFurnished) {
    ASSERT_GE(TopRank().id, 8);
    // A new player's rating must sit exactly on the threshold of rank 1.
    EXPECT_EQ(settings().startRaiting, ranks().GetRecordById(1)->raiting);
    // These lists need an entry for each rank. Adding a rank without extending them fails here.
    ASSERT_GE(std::ssize(settings().playerRankColors), ranks().Count());
    ASSERT_GE(std::ssize(settings().botRankSettings), ranks().Count());
    // The last difficulty has to reach the top rank, or the best players would fall outside the
    // list.
    EXPECT_GE(settings().botDifficultSettings.back().maxPlayerRank, TopRank().id);
    std::set<int> tankSlots;
    // Starting from -1 lets the first rank have a threshold of 0.
    for (int id = 0, lastThreshold = -1; const PlayerRankRecord& rank : ranks().Records()) {
        SCOPED_TRACE(rank.code);
        // Ranks are numbered from 0 without gaps and stored in that order, so an id can serve as
        // an index.
        EXPECT_EQ(rank.id, id++);
        // Thresholds must rise strictly. Two ranks with the same one could not be told apart by
        // rating.
        EXPECT_GT(rank.raiting, std::exchange(lastThreshold, rank.raiting));
        EXPECT_GT(rank.victoryPoints, 0);
        EXPECT_GT(rank.tankCardShopSlotCount, 0);
        tankSlots.insert(rank.tankSlotCount);
        for (const int idChest : {rank.idChestShop1, rank.idChestShop2, rank.idChestShop3, rank.idChestShop4})
            EXPECT_TRUE(chests().GetRecordById(idChest));
        EXPECT_TRUE(chests().GetRandomChest(rank.id));
        EXPECT_FALSE(DBManager::gameArenaPlayerRankTable().GetAllGameArenasByPlayerRank(rank.id).empty());
        for (const MissionRecord& mission : DBManager::missionTable().Records()) {
            // Each mission needs its own reward at each rank, so a new mission or rank calls for a
            // whole row of records.
            const MissionRewardRecord* reward = DBManager::missionRewardTable().GetReward(mission.id, rank.id);
            EXPECT_TRUE(reward && chests().GetRecordById(reward->idChest)) << mission.code;
            EXPECT_FALSE(DBManager::missionTargetTable().GetMissionTargets(mission.id).empty());
        }
        // Player levels are looked up by rank id, so the two tables have to grow together.
        const PlayerLevelRecord* level = DBManager::playerLevelTable().GetRecordById(rank.id);
        EXPECT_TRUE(level && level->addCoins >= 0 && level->addGems >= 0 && level->addSkillPoints >= 0) << rank.id;
    }
    // The set only tells which counts occur. A rank with 4 slots fails here, and so does a table
    // in which no rank has 2.
    EXPECT_EQ(tankSlots, (std::set{1, 2, 3}));
}

TEST_F(GameContent, EachStopOfTheTrophyRoadGivesOneThing) {
    for (const RaitingRewardRecord& stop : DBManager::raitingRewardTable().Records()) {
        SCOPED_TRACE(stop.id);
        const std::array amounts{stop.addItemCount, stop.addCoins, stop.addGems, stop.addSkillPoints, stop.addKeys};
        // Exactly one amount may be positive. A stop with both coins and gems fails, and so does
        // one with nothing.
        EXPECT_EQ(std::ranges::count_if(amounts, [](int amount) { return amount > 0; }), 1);
        // This holds both ways: an item reward must name a chest or a tank card, and a stop that
        // gives money must not name one.
        EXPECT_EQ(stop.addItemCount > 0,
                  IsItemOf(stop.idItem, ItemType::Chest) || IsItemOf(stop.idItem, ItemType::TankCard));
        // A stop below the starting rating would be passed before the first battle, and one above
        // the top rank's threshold would lie beyond the road.
        EXPECT_GE(stop.raiting, settings().startRaiting);
        EXPECT_LE(stop.raiting, TopRank().raiting);
    }
}

TEST_F(GameContent, TheShopIsStocked) {
    EXPECT_GT(settings().shopTankSlotUpdateTimeInSeconds, 0);
    EXPECT_GT(settings().shopChestFreeTimeInSeconds, 0);
    EXPECT_LT(settings().shopChestFreeTimeInSeconds, TimeSpan::FromDays(30).TotalSeconds());
    EXPECT_FALSE(settings().chestCircle.empty());
    EXPECT_EQ(settings().shopTankSlotSettings.size(), 6u);
    // The last of the six slots must open at some rank, or it would stay locked for good.
    EXPECT_GT(ranks().GetRankWhenTankCardSlotOpen(6), 0);
    for (const ItemRarity rarity : EnumValues<ItemRarity>()) {
        // Exactly one setting per rarity: with none the rarity has no rule, and with two it would
        // be unclear which applies.
        EXPECT_EQ(
            std::ranges::count(settings().shopTankGenerationSetting, rarity, &ShopTankGenerationSetting::itemRarity),
            1);
        EXPECT_EQ(settings().GetPriceForCard(rarity).moneyType, MoneyType::Gems);
    }
    // Crew members are numbered from 2. Three items of that type have to be TankCrew2, TankCrew3
    // and TankCrew4, without a gap.
    for (int member = 2; member < 2 + DBManager::itemTable().GetCountOfType(ItemType::TankCrew); ++member) {
        const ItemRecord* crew =
            DBManager::itemTable().GetRecordByCodeType(fmt::format("TankCrew{}", member), ItemType::TankCrew);
        EXPECT_TRUE(crew && crew->idMoneyType == MoneyType::Gems && crew->cost > 0) << member;
    }
    const ShopSettings& shop = ShopSettings::Instance();
    // Looks for the first bundle that is at least as big as the next one, and reaching the end
    // means there is none. Counts of 100, 500, 500 fail on the equal pair.
    EXPECT_EQ(std::ranges::adjacent_find(shop.gemBundles, std::greater_equal{},
                                         [](const ShopBundle& bundle) { return bundle.count; }),
              shop.gemBundles.end())
        << "gem packs must rise";
    for (const ExchangeProduct& product : shop.exchangeProducts) {
        // Asserted first, because the next line dereferences the item.
        ASSERT_TRUE(IsItemOf(product.ItemSetting, ItemType::ConvertGemsToCoins));
        const ItemRecord& item = Item(product.ItemSetting);
        EXPECT_TRUE(item.idMoneyType == MoneyType::Gems && item.cost > 0 && item.cardCost > 0);
    }
}

TEST_F(GameContent, TheSettingsHoldABattlesExperienceAndTheSkillColours) {
    EXPECT_GT(settings().addExpOnWin, 0);
    EXPECT_GT(settings().addExpOnLose, 0);
    const GameSettings& s = settings();
    // The default colour at the end stands for one that was never set, so a skill colour missing
    // from the settings collides with it.
    const std::vector colours{s.SkillColorMBT,
                              s.SkillColorLight,
                              s.SkillColorTankDestroyer,
                              s.SkillColorLightAndMBT,
                              s.SkillColorMBTAndTankDestroyer,
                              s.SkillColorTankDestroyerAndLight,
                              s.SkillColorMBTCommon,
                              s.SkillColorLightCommon,
                              s.SkillColorTankDestroyerCommon,
                              s.SkillColorDisabled,
                              Color{}};
    std::set<std::string> distinct;
    // Colours are compared by their hex text, so a difference too small to show there counts as
    // none.
    for (const Color& colour : colours) distinct.insert(colour.Hex());
    EXPECT_EQ(distinct.size(), colours.size()) << "a skill colour is missing or shared";
}

TEST_F(GameContent, EveryTankWeaponAndAbilityHasItsTemplatesAndPicture) {
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        const std::string folder = "Tanks/" + tank.tankPrefab + "/";
        ExpectResource<Picture>(folder + tank.tankPrefab);
        // A prefab named "T1" needs PlayerT1, BotT1 and Lobby in its own folder.
        for (const std::string& name : {"Player" + tank.tankPrefab, "Bot" + tank.tankPrefab, std::string("Lobby")})
            ExpectResource<Template>(folder + name);
    }
    for (const WeaponRecord& weapon : DBManager::weaponTable().Records()) {
        ExpectInOwnFolder("Weapons", weapon.weaponPrefab);
        ExpectInOwnFolder("Bullets", weapon.bulletPrefab);
    }
    for (const AbilityRecord& ability : DBManager::abilityTable().Records()) {
        // The icon carries the name of the enum value, so renaming the value means renaming the
        // picture.
        ExpectResource<Picture>(fmt::format("Media/AbilityIcons/{}", EnumName(ability.idAbilityType)));
        // This may be null for an ability without values. Each cast below then gives null too, and
        // only the settings type that matches has its templates checked.
        const ActiveAbilitySettings* values = ability.activeAbilitySettings.get();
        if (const auto* shot = dynamic_cast<const ShotActiveSettings*>(values))
            ExpectInOwnFolder("Bullets", shot->specialBullet.bulletPrefab);
        if (const auto* artillery = dynamic_cast<const ArtilleryActiveSettings*>(values))
            ExpectInOwnFolder("Bullets", artillery->artilleryBulletPrefab);
        if (const auto* turret = dynamic_cast<const AutoTurretActiveSettings*>(values)) {
            ExpectInOwnFolder("Modules", turret->turretPrefab);
            ExpectInOwnFolder("Weapons", turret->weaponPrefab);
        }
    }
}

TEST_F(GameContent, EveryChestRankArenaAndProductCanBeShown) {
    for (const ChestRecord& chest : chests().Records()) {
        // Picture and template share the name, so a chest needs one of each under the same path.
        ExpectResource<Picture>("Chests/" + chest.prefabName);
        ExpectResource<Template>("Chests/" + chest.prefabName);
    }
    for (const PlayerRankRecord& rank : ranks().Records()) ExpectResource<Picture>("Ranks/" + rank.GetIconName());
    for (const GameArenaRecord& arena : DBManager::gameArenaTable().Records()) {
        EXPECT_TRUE(Scenes::Exists(arena.idScene)) << arena.idScene;
        // The endings are added without a separator. An arena with the code "X" needs "X",
        // "XLoading" and "X/MiniMap".
        for (const char* view : {"", "Loading", "/MiniMap"})
            ExpectResource<Picture>("Arenas/" + Item(arena.idItem).code + view);
    }
    const ShopSettings& shop = ShopSettings::Instance();
    for (const auto& bundles : {shop.gemBundles, shop.keyBundles}) {
        for (const ShopBundle& bundle : bundles) ExpectResource<Picture>(bundle.icon);
    }
    for (const ExchangeProduct& product : shop.exchangeProducts) ExpectResource<Picture>(product.Icon);
}

}  // namespace
}  // namespace Quorval
