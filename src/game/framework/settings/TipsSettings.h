#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/framework/settings/ISettings.h"

namespace QuorvalDI {

/// The hints shown while something loads.
struct TipsSettings : ISettings {
    void Describe(Fields& fields);

    /// Empty when there are no tips.
    std::string GetRandomTip() const;

    /// Text keys.
    std::vector<std::string> TipsList;
};

}  // namespace QuorvalDI
