/*
 * Eases an angle towards the normal or wide one in each late update and writes it to the camera,
 * corrected for the window's height.
 */
#include "game/ui/lobby/scene/CameraFraming.h"

#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Quorval {

namespace {

const Registered<CameraFraming> registered;

constexpr float LayoutHeight = 720;
constexpr float Smoothing = 0.2f;

}  // namespace

void CameraFraming::Describe(Fields& fields) {
    fields.Optional("wide", wide);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("wideFieldOfView", wideFieldOfView);
}

void CameraFraming::OnEnable() {
    _shown = Wanted();
}

void CameraFraming::OnLateUpdate() {
    _shown = Lerp(_shown, Wanted(), FrameShare(Smoothing, Clock::Delta()));
    // The tangent, not the angle, grows in proportion to height: 40 degrees stays 40 at a height
    // of 720 and becomes about 51.8 at 960.
    const float halfHeight = std::tan(_shown / 2 * DegToRad) * Screen::Size().y / LayoutHeight;
    Self().Require<Camera>().fieldOfView = 2 * std::atan(halfHeight) * RadToDeg;
}

}  // namespace Quorval
