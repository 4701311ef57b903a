/*
 * Pins down the arithmetic of a damage packet and the exact wire layout of damage and shot data,
 * including which malformed arrays are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/tanks/damage/DamageParams.h"
#include "game/tanks/shots/ShotSpawnData.h"

namespace Quorval {
namespace {

TEST(DamageParams, ArmourAndModifiersDecideItsWorth) {
    // The bonus is added after the modifier: 100 * 1.5 + 5 = 155. Ignoring half of a 0.5 armour
    // gives 0.75, hence 75; ignoring all of it lifts 0.8 to 1 but leaves a weak spot's 1.25 alone.
    // Halves go to the even number, 2.5 to 2 and 3.5 to 4, and a product too big for an int is
    // capped.
    const std::pair<DamageParams, int> cases[] = {
        {{.damage = 100, .damageBonus = 5, .damageMod = 1.5f}, 155},
        {{.damage = 100, .armorMod = 0.5f, .ignoreArmor = 0.5f}, 75},
        {{.damage = 100, .armorMod = 0.8f, .ignoreArmor = 1}, 100},
        {{.damage = 100, .armorMod = 1.25f, .ignoreArmor = 1}, 125},
        {{.damage = 5, .damageMod = 0.5f}, 2},
        {{.damage = 7, .damageMod = 0.5f}, 4},
        {{.damage = INT_MAX, .damageMod = 3e38f}, DamageParams::LargestAmount},
    };
    for (const auto& [packet, worth] : cases) EXPECT_EQ(packet.Worth(), worth);
}

TEST(DamageParams, TravelsAsSixValuesOfExactTypes) {
    const DamageParams packet{
        .damage = 1, .damageBonus = 2, .damageMod = 3, .armorMod = 4, .sourceNetViewId = 5, .ignoreArmor = 6};
    EXPECT_EQ(packet.Serialize(), Net::Pack(1, 2, 3.f, 4.f, 5, 6.f));
    // Extra values at the end are tolerated, while a missing one or a float in an int's place is
    // refused without conversion.
    EXPECT_EQ(DamageParams::Deserialize(Net::Pack(1, 2, 3.f, 4.f, 5, 6.f, "extra")), packet);
    EXPECT_FALSE(DamageParams::Deserialize(Net::Pack(1, 2, 3.f, 4.f, 5)));
    EXPECT_FALSE(DamageParams::Deserialize(Net::Pack(1.f, 2, 3.f, 4.f, 5, 6.f)));
    EXPECT_EQ(Log::Captured().back().text, "DamageParams deserialization error");
}

TEST(ShotSpawnData, TravelsAsTwelveValuesAndIsRefusedWhenOneIsUnsound) {
    const Net::Array sound =
        Net::Pack(1, 2, 3.f, 4.f, 5, Quat{}, -1.f, 1, nullptr, true, 7, Net::Pack(50.f, 100.f, 0.1f));
    EXPECT_EQ(ShotSpawnData::Deserialize(sound).value().Serialize(), sound);

    // Each pair is an index and a bad value: a wrong type, a number that is not finite, negative
    // or huge, a rotation of zero length, and a number where null stood.
    const std::pair<int, Net::Value> faults[] = {{0, 1.f}, {2, NAN}, {3, -1.f}, {3, 1e30f}, {5, Quat{0, 0, 0, 0}},
                                                 {8, 3}};
    for (const auto& [index, value] : faults) {
        // A fresh copy each time, so that exactly one value is at fault.
        Net::Array values = sound;
        values[index] = value;
        EXPECT_FALSE(ShotSpawnData::Deserialize(values)) << index;
    }
    EXPECT_FALSE(ShotSpawnData::Deserialize({sound.begin(), sound.end() - 1}));
}

}  // namespace

}  // namespace Quorval
