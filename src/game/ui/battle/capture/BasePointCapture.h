#pragma once

#include "engine/canvas/Image.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/battle/capture/CaptureDisplay.h"

namespace Quorval {

struct GameSettings;

/// An image whose fill follows a capture point's progress, with a hook for each turn that this takes.
class BasePointCapture : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetTargetValue(float target, Color color, int maxProgress);
    void SetTargetValue(float target, int maxProgress);
    /// Heads for `target` in the colour of the side that the point leans to. Waits until the player has a side.
    void Follow(const CapturePoint& point, float target, Color ourColor, Color enemyColor);

    void OnUpdate() override;

protected:
    /// It has begun to fall from full.
    virtual void OnStartResetProgress() {}
    virtual void OnFillProgress() {}
    /// It has reached, left or crossed zero.
    virtual void OnResetProgress() {}
    virtual void OnChangeProgressSide() {}

    void Pulse(Object& element) const { ScaleElement(element, ScaleDelta, ScaleTime); }

    Inject<GameSettings> _gameSettings{this};
    Ref<Engine::Image> Image;

private:
    float ScaleDelta = 0.5f;
    float ScaleTime = 0.5f;

    float _targetValue = 0;
    float _value = 0;
    float _speed = 0;
};

/// One point's disc in the capture panel. Its parent pulses at every turn.
class PointCaptureElement : public BasePointCapture {
private:
    void OnStartResetProgress() override { Pulse(*Self().Parent()); }
    void OnFillProgress() override { Pulse(*Self().Parent()); }
    void OnResetProgress() override { Pulse(*Self().Parent()); }
    void OnChangeProgressSide() override { Pulse(*Self().Parent()); }
};

}  // namespace Quorval
