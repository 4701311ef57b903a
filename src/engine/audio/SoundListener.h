#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// The ears, usually on a camera. Of several, the one enabled last hears.
class SoundListener : public Behaviour {
    void OnEnable() override;
};

}  // namespace Engine
