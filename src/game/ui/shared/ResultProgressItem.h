#pragma once

#include "engine/canvas/Image.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A bar whose fill jumps to a value, or runs from one to another. Values are clamped to 0..1.
class ResultProgressItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value);
    void SetAndAnimateValue(float start, float end);

    float startValue = 0;
    float endValue = 0;

private:
    void OnDisable() override { _animation.Kill(); }

    Ref<Image> ProgressBar;
    float Duration = 1;
    Tween _animation;
};

}  // namespace Quorval
