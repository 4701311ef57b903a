#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/framework/settings/ISettings.h"

namespace QuorvalDI {

/// The names of the mixer's groups.
struct AudioSettings : ISettings {
    void Describe(Fields& fields);

    std::string Master;
    std::string MusicChannel;
    std::string SoundChannel;
    std::string UIChannel;
    std::string BattleChannel;
};

}  // namespace QuorvalDI
