/*
 * Checks that drawing from a category uses up its stock, and that the paths built from kind,
 * rarity and variant lead to existing files.
 */
#include "game/battle/pickups/Pickup.h"

#include <set>

#include "engine/core/EnumName.h"
#include "engine/scene/Resources.h"
#include "game/battle/pickups/PickupSpawnCategory.h"
#include "tests/support/EngineTest.h"

namespace Quorval {
namespace {

using enum ItemRarity;
using enum PickupObjectTypes;
using PickupTest = EngineTest;

TEST_F(PickupTest, TheDrawFavoursTheFirstWithStockAndDealsOutEverything) {
    for (int round = 0; round < 50; ++round) {
        // The category is built anew in each round because drawing empties it. Entries with a
        // count of 0 are passed over, so Uncommon comes first, then Rare, then nothing.
        PickupSpawnCategory category{{{Box, {{Epic, 0}}}, {Gear, {{Common, 0}, {Uncommon, 1}, {Rare, 1}}}}, nullptr};
        EXPECT_EQ(category.GetObject().value().rarity, Uncommon);
        EXPECT_EQ(category.GetObject().value().rarity, Rare);
        EXPECT_FALSE(category.GetObject());
    }
}

TEST_F(PickupTest, EachKindHasItsTemplate) {
    std::set<std::string> paths;
    for (const PickupObjectTypes kind : EnumValues<PickupObjectTypes>()) {
        for (const ItemRarity rarity : {Common, Uncommon, Rare, Epic}) {
            for (int variant = 0; variant < static_cast<int>(GearTypes::Count); ++variant)
                paths.insert(Pickup{kind, rarity, variant}.TemplatePath());
        }
    }
    // The set keeps a path once, however many combinations of kind, rarity and variant share it.
    EXPECT_EQ(paths.size(), 25u);
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Locate(path, ".json")) << path;
}

}  // namespace
}  // namespace Quorval
