/*
 * Runs one pickup from its hop into place to its removal. A touch counts on the client that
 * controls the tank, and leads either straight to `CanPickObjectRPC` on the master or, for a tank
 * pickup and a player, to an offer whose answer may lead to the same call. The master checks the
 * request, has the spawner send the grant and destroys the networked object. Meanwhile the pickup
 * stands in the spawner's `pickupObjects`, from which bots choose where to drive.
 */
#include "game/battle/pickups/BasePickupObject.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/WhileAlive.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/framework/utility/URandom.h"

namespace Quorval {
namespace {

const Registered<BasePickupObject> registered;

constexpr float Gravity = 10;
constexpr float HopSpeed = 2;
constexpr float LongestHop = 5;
constexpr float BoxScatter = 2;
/// An offer ends when the square of the tank's distance has grown by this factor.
constexpr float OfferSlack = 1.2f;

}  // namespace

void BasePickupObject::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("CanPickObjectRPC", &BasePickupObject::CanPickObjectRPC, RpcRule::ToMaster);
}

// Spawn data and owner are checked before anything is set up, so an object that fails is switched
// off and does not enter `pickupObjects`.
void BasePickupObject::onAppInitialized() {
    const NetView* view = View();
    const auto data = view ? PickupSpawnData::Deserialize(view->SpawnData()) : std::nullopt;
    const Ref<BasePickupSpawner> spawner = _gameService->GetBasePickupSpawner();
    // Only the master makes pickups, and those belong to the room.
    if (!data || !spawner || view->OwnerId() != Net::NoPlayer) return Self().SetActive(false);

    _data = *data;
    Run(MoveToTargetPosition());
    for (ParticleSystem* particles : Self().GetAllBelow<ParticleSystem>()) _particleSystems.emplace_back(particles);
    // A random slot from 0 to 9 spreads the camera checks of many pickups over the frames.
    _checkIndex = URandom::gameplay().Range(0, CheckFrames);
    Self().SetLayer(CustomLayers::TriggerZone);
    spawner->pickupObjects.emplace_back(this);
}

// Destruction is what opens a box, so its content is released here. The master alone does it, and
// only in the Playing phase with the spawner staying, so that clearing the arena makes no new
// pickups. An object that was switched off at the start still has the default `_data`, a repair
// kit, and so does not count as a box.
void BasePickupObject::OnDestroy() {
    // Without this the widget would not be told that the pickup behind its offer is gone.
    if (_offer.IsRunning()) CloseOffer();
    if (const Ref<BasePickupSpawner> spawner = _gameService->GetBasePickupSpawner()) {
        std::erase(spawner->pickupObjects, this);
        const bool isInPlay =
            !spawner->Self().IsBeingDestroyed() && GameController::CurrentPhase() == GamePhase::Playing;
        if (Content().kind == PickupObjectTypes::Box && isInPlay && Use<Network>().IsMaster()) ReleaseContent();
    }
    DINetBehaviour::OnDestroy();
}

// The kind is drawn from the box's settings, while the rarity is the box's own. If a tank is drawn
// and none has that rarity, `SpawnObject` makes nothing and the box leaves nothing behind.
void BasePickupObject::ReleaseContent() {
    const auto kind = BattleRoyaleSettings::GetRandomObjectTypeFromBox(_gameSettings->battleRoyaleSettings.boxSettings);
    const Vec2 scatter = URandom::gameplay().insideUnitCircle() * BoxScatter;
    const Vec3 position = Self().Position();
    _gameService->GetBasePickupSpawner()->SpawnObject(kind, position, position + Vec3{scatter.x, 0, scatter.y},
                                                      Self().Rotation(), Content().rarity);
}

/// The hop covers the square of the distance to its target, and ends at the height at which it began.
Routine BasePickupObject::MoveToTargetPosition() {
    const Vec3 start = Self().Position();
    // On level ground a target 2 units off gives a length of 2. With `Clock::Delta` in seconds the
    // hop then lasts 1 second, peaks at 5 units halfway (10 / 2 * 1 * 1) and ends 4 units from the
    // start.
    const Vec3 stride = ClampLength(_data.targetPosition - start, LongestHop);
    const float length = glm::length(stride);
    // A pickup whose target is its own position has a length of 0, so the loop is skipped and it
    // stays where it is.
    for (float time = 0; time < length;) {
        co_await NextFrame();
        // Capping the time at `length` makes the height term exactly 0 in the last step, whatever
        // the frame rate.
        time = std::min(length, time + HopSpeed * Clock::Delta());
        Self().SetPosition(start + Flat(stride) * time + Axis::Up * (Gravity / 2 * time * (length - time)));
    }
}

void BasePickupObject::OnUpdate() {
    // With a `_checkIndex` of 3 the check runs in frames 3, 13, 23 and so on.
    if (Clock::Frame() % CheckFrames != _checkIndex) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const bool isNear = glm::distance(camera->Self().Position(), Self().Position()) <
                        _gameSettings->battleRoyaleSettings.hidePickupDistance;
    // Particles are switched only when the state changes. `_lastEnabledState` starts as true, so a
    // pickup that is near at its first check gets no call to `Play`.
    if (std::exchange(_lastEnabledState, isNear) == isNear) return;
    for (const Ref<ParticleSystem>& particles : _particleSystems) isNear ? particles->Play() : particles->Stop();
}

// False for a player's tank at a tank pickup, which is what makes `OnTriggerEnter` open an offer
// instead of sending a request.
bool BasePickupObject::IsOfUseTo(const IBattleTank& tank) const {
    return Content().kind == PickupObjectTypes::Tank ? tank.IsBot() : CheckForPickup(tank);
}

bool BasePickupObject::CheckForPickup(const IBattleTank& tank) const {
    if (Content().kind == PickupObjectTypes::RepairKit) return tank.IsHurt();
    if (Content().kind != PickupObjectTypes::Gear) return false;
    const GearTypes gearType = Content().GearType();
    const auto* gear = _gameSettings->battleRoyaleSettings.GetGearSetting(Content().rarity, gearType);
    const PlayerGameInfoPtr info = _gameService->GetGameMode()->GetGameInfoById(tank.PlayerGameInfoId());
    if (!gear || !info) return false;
    // Gear must beat the value in the belt. Armour is also of use when some has been lost, even if
    // its value is no higher; `ApplyPickupGear` keeps the larger value, so the belt does not drop.
    return info->gearBelt[gearType] < gear->value || (gearType == GearTypes::Armor && tank.HasLostArmor());
}

void BasePickupObject::OnTriggerEnter(Collider& other) {
    IBattleTank* tank = other.Self().GetAbove<IBattleTank>();
    // Only the client that controls the tank goes on, so that one touch does not bring a request
    // from every client. `isPickuped` is set where the master handles a request, so elsewhere it
    // stays false and the master settles repeated requests.
    if (!tank || !tank->IsControlledHere() || !tank->IsAlive() || isPickuped) return;
    const bool isTank = Content().kind == PickupObjectTypes::Tank;
    if (IsOfUseTo(*tank)) {
        // An id of 0 means the pickup as it stands. A bot names the pickup's own tank.
        Rpc(&BasePickupObject::CanPickObjectRPC, Target::Master, tank->PlayerGameInfoId(),
            isTank ? Content().variant : 0);
    } else if (isTank && !_offer.IsRunning()) {
        // While the tracker runs, further touches open no second offer.
        Offer(*tank);
    }
}

/// Leans toward a tank that the player owns, and may show one that is yet to be won.
void BasePickupObject::DrawOfferedTanks() {
    MyRandom& random = URandom::gameplay();
    const auto owned = _dbDataService->GetArsenalTankList(true, Content().rarity);
    const auto other = _dbDataService->GetArsenalTankList(false, Content().rarity);
    // If one of the lists is empty, both draws come from the other. If both are empty, the two ids
    // fall back to the tank that the pickup names.
    auto first = owned.empty() ? other : owned;
    auto second = other.empty() ? owned : other;
    _idTank = _idTank2 = first.empty() ? Content().variant : random.Pick(first)->id;
    // Keeps the second draw from repeating the first. When nothing is left, both ids stay the
    // same.
    std::erase_if(second, [this](const TankRecord* tank) { return tank->id == _idTank; });
    if (second.empty()) return;

    _idTank2 = random.Pick(second)->id;
    const int secondCount = static_cast<int>(second.size());
    // With 3 owned and 1 other, a draw from 0 to 3 takes the second tank only on 3, one time in
    // four. With 1 owned and 5 others the chance is even, and so it is when one list was empty.
    // The first tank thus has at least half the chance.
    const int firstCount = owned.empty() || other.empty() ? secondCount : static_cast<int>(first.size());
    const bool takeSecond =
        firstCount >= secondCount ? random.Range(0, firstCount + secondCount) >= firstCount : random.value() > 0.5f;
    // Both ids are now the second tank, and the first draw is dropped.
    if (takeSecond) _idTank = _idTank2;
}

void BasePickupObject::Offer(IBattleTank& tank) {
    // 0 marks that nothing is drawn yet. Drawing once means that a player who drives off and
    // returns sees the same tanks.
    if (_idTank == 0) DrawOfferedTanks();
    _offeredTo = tank;
    const auto onAnswer = [this](AlertCloseResult result, const Payload&, int idTank) {
        OnDialogResult(result, idTank);
    };
    // The callback captures `this`, and the answer may come after another tank has taken the
    // pickup, so it is tied to the pickup's life.
    const ShowPickupTankInfoNotificationParams offer{true, _idTank, _idTank2, WhileAlive(*this, onAnswer),
                                                     tank.TankObject()};
    // `OfferSlack` applies to the squared distance, hence the root: a tank that is 4 units away
    // when the offer opens may go to about 4.38 before it closes.
    _offer = Run(TankTracker(std::sqrt(OfferSlack) * glm::distance(tank.TankObject().Position(), Self().Position())));
    dispatch(NotificationType::PickupTankInfoWidget, offer);
}

// Ends when the tank is gone, destroyed or too far off, and also after an answer, since
// `OnDialogResult` clears `_offeredTo`. Each way out goes through `CloseOffer`.
Routine BasePickupObject::TankTracker(float maxDistance) {
    do {
        co_await NextFrame();
    } while (_offeredTo && _offeredTo->IsAlive() &&
             glm::distance(_offeredTo->TankObject().Position(), Self().Position()) <= maxDistance);
    CloseOffer();
}

void BasePickupObject::CloseOffer() {
    _offeredTo = nullptr;
    dispatch(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{});
}

void BasePickupObject::OnDialogResult(AlertCloseResult result, int idTank) {
    // Taking the tank out makes a second answer, or one that comes after `CloseOffer`, find null
    // and do nothing.
    const Ref<IBattleTank> tank = std::exchange(_offeredTo, nullptr);
    // A tank that the player does not own can be shown, but no request is sent for it.
    if (result == AlertCloseResult::Positive && tank && DBManager::tankUpgradeTable().IsTankOwned(idTank))
        Rpc(&BasePickupObject::CanPickObjectRPC, Target::Master, tank->PlayerGameInfoId(), idTank);
}

/// A player is offered tanks of the pickup's rarity other than the one that it names.
bool BasePickupObject::MayGive(int idTank) const {
    const TankRecord* tank = DBManager::tankTable().GetRecordById(idTank);
    return Content().kind == PickupObjectTypes::Tank && tank && tank->idTankPlaceType == TankPlaceTypes::Arsenal &&
           _dbDataService->GetItemRarityByItemId(tank->idItem) == Content().rarity;
}

void BasePickupObject::CanPickObjectRPC(int playerGameInfoId, int idTank, const Net::Player& sender) {
    // `isPickuped` lets the first valid request win. A box cannot be requested, as it gives its
    // content only when destroyed.
    if (isPickuped || !IsRunning() || Content().kind == PickupObjectTypes::Box) return;
    const PlayerGameInfoPtr info = _gameService->GetGameMode()->GetGameInfoById(playerGameInfoId);
    const IBattleTank* tank = info ? info->CurrentTank() : nullptr;
    // The sender must control the tank it asks for, which also covers a bot that it runs.
    const bool isSenders = tank && tank->PlayerGameInfoId() == playerGameInfoId &&
                           tank->TankObject().Require<NetView>().ControllerId() == sender.id;
    if (!isSenders || (idTank != 0 && !MayGive(idTank))) return;

    // Set before the object is destroyed, so that a request arriving in between is turned away.
    isPickuped = true;
    PickupGrant grant{Content(), playerGameInfoId};
    // The grant has its own copy of the pickup, so the player's choice does not alter `Content()`.
    if (idTank != 0) grant.pickup.variant = idTank;
    // The spawner carries the grant, because this object is destroyed right after.
    _gameService->GetBasePickupSpawner()->Grant(grant, sender);
    Use<Network>().Destroy(Self());
}

}  // namespace Quorval
