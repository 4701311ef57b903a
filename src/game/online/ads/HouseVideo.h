#pragma once

#include <functional>

#include "engine/device/VideoProvider.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Quorval {

/// Plays the game's own clip over the whole screen, counts down to the reward, and lets the player skip it.
class HouseVideo : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The object destroys itself when the clip has ended or been skipped.
    void Play(std::function<void(ShowResult)> done);
    bool IsPlaying() const { return static_cast<bool>(_done); }

private:
    void OnUpdate() override;
    void End(ShowResult result);

    Ref<Animator> _film;
    Ref<Button> _skipButton;
    Ref<Image> _progress;
    Ref<Text> _countdown;
    std::function<void(ShowResult)> _done;
};

}  // namespace Quorval
