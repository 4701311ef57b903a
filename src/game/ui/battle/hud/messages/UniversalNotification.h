#pragma once

#include "engine/canvas/Text.h"
#include "engine/scene/Animator.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A line of news. Activating it starts its clip, and it deactivates itself when that is over.
class UniversalNotification : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Text> text;
    Color standartColor;

private:
    static constexpr int FramesToStart = 2;

    void OnUpdate() override;

    Ref<Animator> anim;
    int _skipFrames = FramesToStart;
};

}  // namespace Quorval
