#pragma once

#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

class CapturePoint;
class ILocaleService;
class ITutorialService;

/// Marks a capture point over the arena with its letter and progress. It keeps to the screen's edge while the point
/// is out of view, and to a fixed place while the player stands on it.
class PointIndicatorWidget : public DIBehaviour {
public:
    enum class Holder { Nobody, Us, Them };

    void Describe(Fields& fields) override;

    void Init(Vec3 position, std::string pointName, Quorval::CapturePoint& capturePoint, Object& fixPosition);
    /// Progress towards our side is negative.
    void SetState(float progress, std::string action, Holder holder);
    void SetOnScreen(bool fixed) { _fixOnScreen = fixed; }
    Quorval::CapturePoint* CapturePoint() const { return _capturePoint.Get(); }

private:
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    void ReadPoint();
    void UpdateRing();
    void Place(const Camera& camera);
    Color ColorOf(Holder holder) const { return colors[static_cast<std::size_t>(holder)]; }

    Inject<ILocaleService> _localeService{this};
    Inject<ITutorialService> _tutorialService{this};

    /// By holder.
    std::array<Color, 3> colors;
    Ref<Image> colorBackImage;
    Ref<Text> pointNameText;
    Ref<Text> actionText;
    /// Drawn pointing down, like `arrowDown`, and turned towards a point out of view.
    Ref<Object> arrowTransform;
    Ref<Object> arrowDown;

    Vec3 _worldPosition{0};
    Ref<Quorval::CapturePoint> _capturePoint;
    Ref<Object> _fixPosition;
    bool _fixOnScreen = false;
    Holder _team = Holder::Nobody;
    float _speed = 0;
    float _targetProgress = 0;
    float _lastProgress = 0;
};

}  // namespace Quorval
