#pragma once

#include "engine/canvas/Image.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

enum class ProgressBarStyles {
    /// A fall shows at once, and a trailing line follows after a delay.
    SmoothUp,
    SmoothAll,
};

/// A bar that glides to its value. Values lie in -1..1, and the images are filled by their magnitude.
class ProgressBar : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The value shown, which may lag behind the one that was set.
    float GetValue() const { return _value; }
    void SetValue(float value);
    /// Jumps to the value that was set.
    void SetInstantValue();

    ProgressBarStyles progressBarStyle = ProgressBarStyles::SmoothUp;
    /// From empty to full it jumps.
    bool instantFullFill = false;
    Ref<Image> foregroundImage;
    /// The trailing line; may be left out.
    Ref<Image> tempLineImage;
    /// Per second.
    float speed = 0.5f;
    float tempLineDelay = 1;

private:
    void OnCreate() override { Draw(_value); }
    void OnEnable() override { SetValue(_targetValue); }
    void OnDisable() override { SetInstantValue(); }
    void OnUpdate() override;
    void Draw(float foreground);

    float _targetValue = 0;
    float _value = 0;
    float _currentTempLineDelay = 0;
};

}  // namespace QuorvalDI
