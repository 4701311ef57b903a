/*
 * Turns distance into a damage factor, and packs the three figures behind it so that a shot can
 * carry them and the factor can be worked out again from the shot's own data.
 */
#include "game/data/settings/TankTypeDamageSetting.h"

#include "engine/scene/Fields.h"

namespace Quorval {

void TankTypeDamageSetting::Describe(Fields& fields) {
    fields.Required("tankType", tankType);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("minPercentDamage", minPercentDamage);
}

float TankTypeDamageSetting::CalcDamageMod(float distance) const {
    // Together the two tests cover every distance when both limits are equal, so the division
    // below never meets a zero span.
    if (distance <= minDistance) return 1;
    if (distance > maxDistance) return minPercentDamage;
    // With limits 50 and 100 and a minimum of 0.1, distance 75 gives 0.1 + 25 / 50 * 0.9 = 0.55.
    return minPercentDamage + (maxDistance - distance) / (maxDistance - minDistance) * (1 - minPercentDamage);
}

Net::Array TankTypeDamageSetting::Serialize() const {
    return Net::Pack(minDistance, maxDistance, minPercentDamage);
}

float TankTypeDamageSetting::CalcDamageMod(const Net::Value& objects, float distance) {
    TankTypeDamageSetting setting;
    // The order must match `Serialize`, since the values are told apart by position alone.
    const bool sound = objects.IsFinite() &&
                       Net::UnpackValue(objects, setting.minDistance, setting.maxDistance, setting.minPercentDamage);
    return sound ? setting.CalcDamageMod(distance) : 1;
}

}  // namespace Quorval
