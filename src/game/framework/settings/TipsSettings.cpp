/*
 * Reads the list of tips and picks one at random.
 */
#include "game/framework/settings/TipsSettings.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace QuorvalDI {

void TipsSettings::Describe(Fields& fields) {
    fields.Optional("TipsList", TipsList);
}

std::string TipsSettings::GetRandomTip() const {
    // Pick needs at least one item, so an empty list is answered first.
    return TipsList.empty() ? std::string{} : Random::Cosmetic().Pick(TipsList);
}

}  // namespace QuorvalDI
