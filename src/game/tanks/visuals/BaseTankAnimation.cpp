/*
 * Looks after how a tank appears on this machine, from detail levels, dust and one-off effects to
 * the outline, hiding and the test of whether it can be seen. Most is set up once in
 * `onAppInitialized`; after that the dust follows the tank in each late update, and the outline is
 * ended by a routine that `SelectTank` keeps alive. The hide count, changed by RPC, sets the
 * opacity and also overrules the visibility tests. Those tests cast rays, so `IsVisible` runs them
 * only now and then and otherwise repeats its last answer.
 */
#include "game/tanks/visuals/BaseTankAnimation.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailGroup.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/battle/mode/PlayerGameInfo.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IGameOptionsService.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/Match.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/effects/ManagerFX.h"
#include "game/tanks/settings/Brask_GroundMaterials.h"

namespace Quorval {
namespace {

const Registered<BaseTankAnimation> registered;

constexpr int LowQuality = 0;
/// The share of the screen's height that a tank must fill for each level, by quality. At the lowest only a tank
/// right in front of the camera is drawn finer than level 2.
constexpr std::array<DetailGroup::Heights, 3> HeightsByQuality{{{0.9f, 0.75f, 0}, {0.8f, 0.25f, 0}, {0.1f, 0.05f, 0}}};
/// In about km/h.
constexpr float DustSpeed = 2;

constexpr int MaxCheckVisibilityFrameCount = 10;
/// The checks that a far tank sits out.
constexpr int MaxDelayForFarObject = 10;
constexpr float FarDistance = 200;
/// Beyond this a check tries only one of the points.
constexpr float MiddleDistance = 60;

}  // namespace

void BaseTankAnimation::Describe(Fields& fields) {
    fields.Optional("meshRenderers", meshRenderers);
    fields.Optional("visibleCheckPoints", visibleCheckPoints);
}

void BaseTankAnimation::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("ChangeHideCountRPC", &BaseTankAnimation::ChangeHideCountRPC, RpcRule::FromController);
}

void BaseTankAnimation::onAppInitialized() {
    // A random slot in the cycle spreads the ray casts of many tanks over different frames.
    _checkVisibilityFramNumber = URandom::gameplay().Range(0, MaxCheckVisibilityFrameCount);
    _pathTankController = Self().Require<PathTankController>();
    // Must be set before `CreateDust`, which reads the particles from it.
    groundMaterials = Brask_GroundMaterials::Instance();
    InitCenterPoint();
    ApplyQuality();
    if (_gameOptionsService->GraphicsQuality() != LowQuality) CreateDust();
    Run(PlayTankChangeEffect());
    subscribe(NotificationType::PlayFXFromPickup, &BaseTankAnimation::OnPlayFXFromPickup);
}

void BaseTankAnimation::OnDestroy() {
    DINetBehaviour::OnDestroy();
    // Sent whether or not the outline is on, since the tank may go before `UnselectLater` gets to
    // send it.
    dispatch(NotificationType::ObjectOutlinedAbort, Self());
    // The dust is an object of its own that merely follows the tank, so it has to be destroyed
    // separately.
    if (dust) dust->Destroy();
}

void BaseTankAnimation::ApplyQuality() {
    DetailGroup* group = Self().GetBelow<DetailGroup>();
    if (!group) return Log::Error("Tank{} is without LODs", Self().Name());
    // The clamp keeps the index within the three rows: a quality of 4 uses the last one.
    group->transitionHeights = HeightsByQuality[std::clamp(_gameOptionsService->GraphicsQuality(), 0, 2)];
    group->RecalculateBounds();
}

void BaseTankAnimation::CreateDust() {
    const Asset<Template>& source = groundMaterials->frictions.at(0).groundParticles;
    if (!source) return;
    dust = Instantiate(source, Placement{.position = Self().Position(), .rotation = Self().Rotation()});
    dust->SetName(Self().Name() + dust->Name());
    for (ParticleSystem* system : dust->GetAllBelow<ParticleSystem>()) {
        // Silent until `OnLateUpdate` finds the tracks moving and the camera near enough.
        system->emitting = false;
        _wheelParticleSystemEmissions.push_back(system);
    }
}

void BaseTankAnimation::OnLateUpdate() {
    if (!dust) return;
    const float trackSpeed = _pathTankController->averageWheelColliderRPM_L;
    const Camera* camera = Camera::Main();
    const bool emitting =
        std::abs(trackSpeed) > DustSpeed && camera &&
        glm::distance(camera->Self().Position(), Self().Position()) <= groundMaterials->wheelsParticlesEnableRadius;
    for (const auto& system : _wheelParticleSystemEmissions) system->emitting = emitting;
    if (!emitting) return;
    dust->SetPosition(Self().Position());
    // In reverse the dust is turned half round, so that it still trails behind the movement.
    dust->SetRotation(Self().Rotation() * AngleAxis(trackSpeed < 0 ? 180 : 0, Axis::Up));
}

// Waits for the player's info, which may arrive after the tank is made, and ends quietly if no
// tank record matches.
Routine BaseTankAnimation::PlayTankChangeEffect() {
    while (!_pathTankController->playerGameInfo) co_await NextFrame();
    const auto& tables = App::Get<IDBDataService>();
    const TankRecord* tank =
        tables.GetTankRecordByUpgradeId(_pathTankController->playerGameInfo->idTankUpgradeForReinit);
    if (!tank) co_return;
    // The effect is looked up by name, "ChangeTank" followed by the name of the rarity. Renaming a
    // value in either enum would break the match, and the effect would then simply not play.
    const auto effect =
        EnumFromName<EffectTypes>(fmt::format("ChangeTank{}", EnumName(tables.GetItemRarityByItemId(tank->idItem))));
    if (effect) ManagerFX::PlayEffect(*effect, Self().Position(), Self().Euler());
}

void BaseTankAnimation::OnPlayFXFromPickup(EffectTypes effect, int playerGameInfoId) {
    if (!_pathTankController->playerGameInfo || _pathTankController->playerGameInfoId != playerGameInfoId) return;
    ManagerFX::PlayEffect(effect, Self().Position(), Self().Euler(), {.follow = ViewId()});
}

Outline& BaseTankAnimation::OutlinedObject() const {
    return Self().Require<Outline>();
}

void BaseTankAnimation::SelectTank(Vec3 hitOffset) {
    // Each call refills the count that `UnselectLater` runs down, so a tank selected every frame
    // keeps a single routine and a steady outline. Once the calls stop, the count goes 2, 1, 0 and
    // the outline goes off.
    _frameCount = 2;
    centerPosition = hitOffset;
    // Returning when already selected keeps a second routine from starting and `ObjectOutlined`
    // from being sent again.
    if (Selected() || !Match::OurTank()) return;
    dispatch(NotificationType::ObjectOutlined, Self());
    OutlinedObject().SetEnabled(true);
    _tracker = Run(UnselectLater());
}

Routine BaseTankAnimation::UnselectLater() {
    while (_frameCount-- > 0) co_await NextFrame();
    OutlinedObject().SetEnabled(false);
    dispatch(NotificationType::ObjectOutlinedAbort, Self());
}

void BaseTankAnimation::SetMeshRendererEnable(bool state) {
    // Remembered for `RegisterGun`, so that a gun mounted while the tank is not drawn is switched
    // off too.
    meshesShown = state;
    for (const auto* renderers : {&meshRenderers, &gunMeshRenderers}) {
        for (const auto& renderer : *renderers) {
            // Nothing takes a renderer off these lists, so one that has since been destroyed must
            // be skipped.
            if (renderer) renderer->SetEnabled(state);
        }
    }
}

void BaseTankAnimation::RegisterGun(Object& gun) {
    for (ModelRenderer* renderer : gun.GetAllBelow<ModelRenderer>()) gunMeshRenderers.push_back(renderer);
    if (!meshesShown) SetMeshRendererEnable(false);
    InitCenterPoint();
}

void BaseTankAnimation::InitCenterPoint() {
    // An offset along the world's axes, one unit above the center of mass: if that lies 0.5 above
    // the tank's position, the result is 1.5 up.
    centerPosition = Self().Require<PathTankController>().COM->Position() + Axis::Up - Self().Position();
}

void BaseTankAnimation::ChangeHideCount(int value) {
    Rpc(&BaseTankAnimation::ChangeHideCountRPC, Target::All, value);
}

// Hides are counted, not switched, so that they can overlap: two make 2, and the first -1 leaves
// 1, with the tank still hidden.
void BaseTankAnimation::ChangeHideCountRPC(int value) {
    if (value != 1 && value != -1) return Log::Warning("Dropped a malformed ChangeHideCountRPC for view {}", ViewId());
    // A player who joins while the tank is hidden hears only of the end.
    _hideCount = std::max(_hideCount + value, 0);
    // Its own driver still has to see where it is.
    const float opacity = _hideCount == 0 ? 1 : IsMine() ? 0.4f : 0.12f;
    for (ModelRenderer* renderer : Self().GetAllBelow<ModelRenderer>()) renderer->tint.a = opacity;
}

bool BaseTankAnimation::IsVisible() {
    const Camera* camera = Camera::Main();
    if (_hideCount > 0 || !camera || visibleCheckPoints.empty()) return false;
    const std::int64_t frame = Clock::Frame();
    // In slot 3 a tank is tested on frames 3, 13, 23 and so on, provided that someone asks on that
    // frame. The exchange runs only in the slot's frame, where it lets the first caller test and
    // gives later ones the stored answer. Before the first test the answer is false.
    if (frame % MaxCheckVisibilityFrameCount != _checkVisibilityFramNumber ||
        std::exchange(lastCheckFrame, frame) == frame) {
        return _lastResult;
    }
    const float distance = glm::distance(camera->Self().Position(), Self().Position());
    // The counter lets ten checks go by, at 0 to 9, and the eleventh tests. A far tank asked about
    // every frame is thus tested once in 110 frames. Nearer tanks never reach the increment.
    if (distance > FarDistance && _lastDelayFoFarObject++ < MaxDelayForFarObject) return _lastResult;
    _lastDelayFoFarObject = 0;
    return _lastResult = TestVisibility(distance);
}

bool BaseTankAnimation::TestVisibility(float distance) {
    const auto visible = [this](const Ref<Object>& point) { return point && IsVisiblePoint(*point); };
    if (distance <= MiddleDistance) return std::ranges::any_of(visibleCheckPoints, visible);
    // A point that was seen is tried again next time, and one that was not gives way to the next.
    // With four points of which only the last is in view, starting from the first, three tests
    // fail before the fourth succeeds. `IsVisible` has already ruled out an empty list, on which
    // the index and the remainder rely.
    if (visible(visibleCheckPoints[_lastCheckIndex])) return true;
    _lastCheckIndex = (_lastCheckIndex + 1) % visibleCheckPoints.size();
    return false;
}

bool BaseTankAnimation::IsVisiblePoint(const Object& point, Vec3 offset, const Object* from) const {
    if (!from && Camera::Main()) from = &Camera::Main()->Self();
    if (_hideCount > 0 || !from) return false;
    const Vec3 eye = from->Position() + offset, way = point.Position() - eye;
    const std::vector<CastHit> hits = Physics::RaycastAll({eye, way}, glm::length(way), SightLayers);
    for (const CastHit& hit : hits) {
        // The first body that is neither the local player's tank nor the observer decides: the
        // point is seen if it belongs to that body, and is covered otherwise.
        if (hit.body != Match::OurTank() && hit.body != from) return point.IsWithin(*hit.body);
    }
    return hits.empty();
}

}  // namespace Quorval
