#pragma once

#include "engine/canvas/Text.h"
#include "game/ui/battle/capture/BasePointCapture.h"

namespace Quorval {

/// A capture point on the map: its letter, on a disc that fills as it is taken.
class MiniMapPointCaptureElement : public BasePointCapture {
public:
    void Describe(Fields& fields) override;

    /// The points are lettered backwards: 0 is C.
    void SetIndex(int index);

private:
    void onAppInitialized() override;
    void OnStartResetProgress() override { Pulse(*PointContainer); }
    void OnFillProgress() override;
    void OnResetProgress() override;
    void OnChangeProgressSide() override { Pulse(*PointContainer); }

    void OnUpdateCapturePoint(const Payload& payload);
    /// Joins this icon to another of the same point, where an arena has two.
    Routine DrawLinks();

    Ref<Object> LinkContainer;
    Ref<Engine::Image> LinkImage;
    Ref<Text> Label;
    Ref<Object> PointContainer;

    int _index = 0;
    bool IsLinked = false;
};

}  // namespace Quorval
