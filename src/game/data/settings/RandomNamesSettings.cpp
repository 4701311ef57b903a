/*
 * Draws names at random from two lists that are kept in one settings resource. Both getters return
 * a reference rather than a copy, so a caller that outlives the loaded settings needs its own
 * string.
 */
#include "game/data/settings/RandomNamesSettings.h"

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace Quorval {

const RandomNamesSettings& RandomNamesSettings::Instance() {
    return *Resources::Load<RandomNamesSettings>("Settings/RandomNamesSettings");
}

void RandomNamesSettings::Describe(Fields& fields) {
    fields.Required("RandomNamesList", RandomNamesList);
    fields.Required("RandomBotNamesList", RandomBotNamesList);
}

const std::string& RandomNamesSettings::GetRandomName() const {
    return Random::Shared().Pick(RandomNamesList);
}

const std::string& RandomNamesSettings::GetRandomBotName() const {
    return Random::Shared().Pick(RandomBotNamesList);
}

}  // namespace Quorval
