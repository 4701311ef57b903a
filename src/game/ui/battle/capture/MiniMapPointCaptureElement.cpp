/*
 * Shows a capture point on the map as a fill, a letter and a link to the other element with the
 * same index. Updates for its index go through Follow, and the hooks recolour the link when the
 * fill completes or touches zero. The links are drawn once, a frame after the start.
 */
#include "game/ui/battle/capture/MiniMapPointCaptureElement.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {

namespace {

const Registered<MiniMapPointCaptureElement> registered;

// The link is laid out at this width, in a container of this scale.
constexpr float LinkWidth = 42;
constexpr float LinkScale = 0.6f;

}  // namespace

void MiniMapPointCaptureElement::Describe(Fields& fields) {
    BasePointCapture::Describe(fields);
    fields.Required("LinkContainer", LinkContainer);
    fields.Required("LinkImage", LinkImage);
    fields.Required("Label", Label);
    fields.Required("PointContainer", PointContainer);
}

void MiniMapPointCaptureElement::onAppInitialized() {
    subscribe(NotificationType::UpdateCapturePoint, &MiniMapPointCaptureElement::OnUpdateCapturePoint);
    Run(DrawLinks());
}

void MiniMapPointCaptureElement::SetIndex(int index) {
    _index = index;
    // Letters run backwards: index 0 is C, 1 is B and 2 is A.
    Label->Set(std::string(1, static_cast<char>('C' - index)));
}

void MiniMapPointCaptureElement::OnUpdateCapturePoint(const Payload& payload) {
    CapturePoint* point = payload.Get<CapturePoint*>();
    // Notices with more than the point in them tell of someone entering or leaving, not of
    // progress.
    if (!point || payload.Size() > 1 || point->PointIndex() != _index) return;
    Follow(*point, std::abs(CaptureShare(*point)), _gameSettings->MiniMapPlayerColor, _gameSettings->MiniMapEnemyColor);
}

void MiniMapPointCaptureElement::OnFillProgress() {
    LinkImage->color = Image->color;
    Pulse(*PointContainer);
}

void MiniMapPointCaptureElement::OnResetProgress() {
    LinkImage->color = _gameSettings->MiniMapNeutralColor;
    Pulse(*PointContainer);
}

Routine MiniMapPointCaptureElement::DrawLinks() {
    // The search compares indices, so SetIndex must have run on the elements first.
    co_await NextFrame();
    for (MiniMapPointCaptureElement* partner : Scenes::FindAll<MiniMapPointCaptureElement>()) {
        if (partner == this || partner->_index != _index || partner->IsLinked) continue;
        const Vec2 way = Self().LocalPosition() - partner->Self().LocalPosition();
        // The length is divided by the container's scale to cancel it, and one width is added. For
        // a way of (30, 40) that is 50 / 0.6 + 42, about 125.
        LinkImage->GetWidget().SetSize({LinkWidth, glm::length(way) / LinkScale + LinkWidth});
        // Half the way back lies midway between the two; the 90 degrees are taken off because the
        // link's long side is its height.
        LinkContainer->SetLocalPosition({-way / 2.f, 0});
        LinkContainer->SetLocalEuler({0, 0, std::atan2(way.y, way.x) * RadToDeg - 90});
        // Marking both keeps the partner's own routine from drawing a second link.
        IsLinked = partner->IsLinked = true;
        partner->LinkImage->Self().SetActive(false);
        break;
    }
}

}  // namespace Quorval
