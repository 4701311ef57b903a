#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// Shows its object for the length of a fade; the object's own animation does the fading. Only the first one stays.
class SceneFader : public Behaviour {
public:
    static constexpr float FADE_DURATION = 1;
    static inline Ref<SceneFader> Instance;

    /// Does nothing without a fader.
    static void FadeInOut();

private:
    void OnCreate() override;

    Tween _hiding;
};

}  // namespace QuorvalDI
