/*
 * Assembles the battle screen and routes match notifications to the widgets on it. Start-up builds
 * the health bar, controls and map, then subscribes, then launches WaitForGameMode, which scans
 * for tanks that already exist; later ones come in through OnDamageHandlerCreated. Both paths meet
 * in RegisterTank, which waits until friend and enemy can be told apart. Damage is split between
 * the feedback overlays and the flying figures, and spectator mode takes the fighting controls
 * away. Several steps are routines that span frames, so what they rely on may change while they
 * wait.
 */
#include "game/ui/battle/hud/GameScreen.h"

#include "engine/canvas/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/zone/BattleZone.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tanks/Match.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/tanks/damage/PlayerTankDamageHandler.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/hud/CombatFeedback.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/controls/JoystickPositionController.h"
#include "game/ui/battle/hud/health/EnemyHealthWidget.h"
#include "game/ui/battle/hud/health/EnemyMarker.h"
#include "game/ui/battle/hud/health/PlayerHealthWidget.h"
#include "game/ui/battle/hud/map/MiniMapPanel.h"
#include "game/ui/battle/hud/messages/BattleAnnouncer.h"
#include "game/ui/battle/hud/messages/FlyDamage.h"
#include "game/ui/battle/hud/messages/KillMessagesListItem.h"
#include "game/ui/battle/hud/pickups/PickupTankInfoWidget.h"

namespace Quorval {

namespace {

const Registered<GameScreen> registered;

constexpr float NearlyClear = 0.01f;
constexpr float MiniMapScale = 2.7f;
/// Between a tank offer and the kills listed beside it.
constexpr float OfferGap = 8;

// Both conditions count: a handler of another type gets the enemy health widget even if it reports
// IsMine().
bool IsOurs(TankDamageHandler& tank) {
    return dynamic_cast<PlayerTankDamageHandler*>(&tank) && tank.IsMine();
}

}  // namespace

void GameScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("uiLayer", _uiLayer);
    fields.Required("decoratorsLayer", _decoratorsLayer);
    fields.Required("miniMapContainer", _miniMapContainer);
    fields.Required("mobileControlCanvasGroup", _mobileControlCanvasGroup);
    fields.Required("mobileControllerJoystick", mobileControllerJoystick);
    fields.Required("mobileControllerRotateTank", mobileControllerRotateTank);
    fields.Required("mobileControllerFire", mobileControllerFire);
    fields.Required("mobileControllerAbilityWidget", mobileControllerAbilityWidget);
    fields.Required("mobileControllerZoom", mobileControllerZoom);
    fields.Required("feedback", _feedback);
    fields.Required("announcer", _announcer);
    fields.Required("capturePanel", _capturePanel);
    fields.Required("killMessagesList", _killMessagesList);
    fields.Required("killMessageTemplate", _killMessageTemplate);
    fields.Required("alliasColor", _alliasColor);
    fields.Required("enemyColor", _enemyColor);
    fields.Required("optionsButton", _optionsButton);
    fields.Required("nextAllyButton", _nextAllyButton);
    fields.Required("prevAllyButton", _prevAllyButton);
    fields.Required("leaveSpectatorButton", _leaveSpectatorButton);
    fields.Required("pickupTankInfoWidget", pickupTankInfoWidget);
    fields.Required("playerHealthTemplate", _playerHealthTemplate);
    fields.Required("enemyHealthTemplate", _enemyHealthTemplate);
    fields.Required("enemyMarkerTemplate", _enemyMarkerTemplate);
    fields.Required("flyDamageTemplate", _flyDamageTemplate);
    fields.Required("compassTemplate", _compassTemplate);
}

void GameScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    _playerHealthWidget = Instantiate(_playerHealthTemplate, _uiLayer.Get()).Require<PlayerHealthWidget>();
    const bool firstLesson = _tutorialService->IsFirstTutorialBattle();
    SetUpControls(firstLesson);
    if (!firstLesson) Instantiate(_compassTemplate, _uiLayer.Get());
    // The map has to be settled before a tank is registered, since RegisterTank and MarkOurTank
    // read _miniMapPanel.
    AdoptMiniMap(firstLesson);

    subscribe(NotificationType::DamageHandlerCreated, &GameScreen::OnDamageHandlerCreated);
    subscribe(NotificationType::DamageTarget, &GameScreen::OnDamageTarget);
    subscribe(NotificationType::SpectatorMode, &GameScreen::OnSpectatorMode);
    subscribe(NotificationType::PickupTankInfoWidget, &GameScreen::OnPickupTankInfo);
    subscribe(NotificationType::KillMessage, &GameScreen::OnKillMessage);
    // Started after subscribing, so that a tank created between the scan and the subscription is
    // not missed. For one reported twice, healthWidgetCreated prevents a second enemy health
    // widget.
    Run(WaitForGameMode());
    if (_tutorialService->IsTutorialRun) dispatch(NotificationType::ShowNextStepMainMenuTutorial);
}

void GameScreen::SetButtonListeners() {
    OnTap(_optionsButton, &GameScreen::OnOptionsClick);
    OnTap(_nextAllyButton, &GameScreen::OnNextAllyClicked);
    OnTap(_prevAllyButton, &GameScreen::OnPrevAllyClicked);
    OnTap(_leaveSpectatorButton, &GameScreen::OnLeaveClicked);
}

void GameScreen::SetUpControls(bool firstLesson) {
    if (Brask_UIMobileButtons* hub = Brask_UIMobileButtons::Instance()) {
        hub->Attach(_mobileControlCanvasGroup->Self(), mobileControllerJoystick->Require<JoystickPositionController>());
    }
    Run(FadeInControls());
    // The first lesson starts with these controls hidden; the public setters can bring them back
    // one at a time.
    if (!firstLesson) return;
    SetJoystick(false);
    SetRotateTankButton(false);
    SetFireButton(false);
    SetAbilityButtons(false);
    SetZoomButton(false);
}

Routine GameScreen::FadeInControls() {
    _mobileControlCanvasGroup->alpha = NearlyClear;
    co_await NextFrame();
    co_await NextFrame();
    _mobileControlCanvasGroup->FadeTo(1, 0.5f).With(Ease::Linear);
}

void GameScreen::AdoptMiniMap(bool firstLesson) {
    _miniMapPanel = Scenes::Find<MiniMapPanel>();
    // An arena's map goes with the first screen that takes it.
    if (!_miniMapPanel || !_miniMapPanel->MiniMapUI) {
        // Dropping the panel leaves later steps a single pointer to test, whether the panel or
        // only its map is absent.
        _miniMapPanel = nullptr;
        return;
    }
    _miniMapPanel->MiniMapUI->SetParent(_miniMapContainer.Get(), false);
    _miniMapPanel->MiniMapUI->SetLocalScale({MiniMapScale, MiniMapScale, 1});
    if (firstLesson) {
        // The map is adopted in the first lesson too, so tanks are still marked on it although it
        // can barely be seen.
        _miniMapPanel->MiniMapUICanvasGroup->alpha = NearlyClear;
    } else {
        _miniMapPanel->MiniMapUICanvasGroup->FadeTo(1, 0.33f);
    }
}

Routine GameScreen::WaitForGameMode() {
    while (!Match::HasGameMode()) co_await NextFrame();
    // This choice also decides who lists the kills, as OnKillMessage does nothing while the panel
    // is active.
    _capturePanel->SetActive(Sides::AreTwo());
    for (TankDamageHandler* tank : Scenes::FindAll<TankDamageHandler>()) Run(RegisterTank(tank));
    co_await _announcer->waitForStarted();
    // The phase is read after the wait, so the announcer gets the one that holds now, not the one
    // at start-up.
    _announcer->CheckGamePhase(Match::Phase());
}

void GameScreen::OnDamageHandlerCreated(BaseDamageHandler* handler) {
    // A handler that is not a tank's casts to null, on which RegisterTank ends at once.
    Run(RegisterTank(dynamic_cast<TankDamageHandler*>(handler)));
}

// Waits until there is a mode and either our tank or a spectator's view, because IsFriend compares
// with our own team. That may take many frames; the Ref is tested on each, and a tank that goes
// meanwhile ends the routine.
Routine GameScreen::RegisterTank(Ref<TankDamageHandler> tank) {
    while (tank && !(Match::HasGameMode() && (Match::OurTank() || LocalPlayer::IsSpectating()))) co_await NextFrame();
    if (!tank || tank->healthWidgetCreated) co_return;
    Object& object = tank->Self();
    // Our own tank leaves before an enemy widget is made, as its health has _playerHealthWidget.
    if (IsOurs(*tank)) {
        if (_miniMapPanel) Run(MarkOurTank(object));
        co_return;
    }
    // Allies get this widget as well, despite its name; only the mark on the map differs by side.
    CreateEnemyHealthWidget(object);
    if (!_miniMapPanel) co_return;
    if (LocalPlayer::IsFriend(object.Require<PathTankController>().team)) {
        _miniMapPanel->SetAlliasTarget(object);
    } else {
        _miniMapPanel->SetEnemyTarget(object);
    }
}

// Tank and camera are marked at once, but the zone only when it exists and the phase is Playing.
// The panel is tested again afterwards because it may have gone during that wait.
Routine GameScreen::MarkOurTank(Ref<Object> tank) {
    _miniMapPanel->SetPlayerTarget(*tank);
    if (Brask_MainCamera* camera = Brask_MainCamera::Find()) _miniMapPanel->SetPlayerGunTarget(camera->Self());
    while (!gameService->GetBattleZone() || Match::Phase() != GamePhase::Playing) co_await NextFrame();
    if (_miniMapPanel) _miniMapPanel->SetBattleZoneTarget(*gameService->GetBattleZone()->ZoneContainer);
}

void GameScreen::CreateEnemyHealthWidget(Object& target) {
    Instantiate(_enemyHealthTemplate, _decoratorsLayer.Get()).Require<EnemyHealthWidget>().SetTarget(target);
    // RegisterTank reads this flag, so a widget made by a direct call counts too.
    target.Require<BaseDamageHandler>().healthWidgetCreated = true;
}

void GameScreen::CreateEnemyMarkerWidget(Object& target) {
    Instantiate(_enemyMarkerTemplate, _decoratorsLayer.Get()).Require<EnemyMarker>().SetTarget(target);
}

void GameScreen::CreateFlyDamage(Vec3 position, int damage, bool isCritical, bool isReducedDamage) {
    FlyDamage& figure = Instantiate(_flyDamageTemplate, _decoratorsLayer.Get()).Require<FlyDamage>();
    figure.SetTarget(position, damage, isCritical, isReducedDamage);
}

// The slots are source, victim, damage, hit position, critical and reduced. The position decides
// what is shown: 120 damage without one, taken by the followed tank, tints the screen; 120 with
// one, dealt by the followed tank to a tank, shows a figure and the hit marker. A source that is
// no Object, a missing amount and damage of zero or less are ignored.
void GameScreen::OnDamageTarget(const Payload& payload) {
    Object* source = payload.Is<Object>(0) ? payload.Get<Object*>(0) : nullptr;
    Object* damaged = payload.Get<Object*>(1);
    const int damage = payload.Get<std::optional<int>>(2).value_or(0);
    if (!source || !damaged || damage <= 0) return;

    // The victim's health reports a loss; a shot reports where it struck as well.
    const std::optional<Vec3> hitPosition = payload.Get<std::optional<Vec3>>(3);
    if (!hitPosition) {
        if (damaged == LocalPlayer::FollowedTank()) _feedback->ShowDamageFrom(*source);
    } else if (source == LocalPlayer::FollowedTank() && damaged->Get<TankDamageHandler>()) {
        const auto flag = [&](std::size_t index) { return payload.Get<std::optional<bool>>(index).value_or(false); };
        CreateFlyDamage(*hitPosition, damage, flag(4), flag(5));
        _feedback->ShowHitIndicator();
    }
}

void GameScreen::OnPickupTankInfo(const ShowPickupTankInfoNotificationParams& offer) {
    pickupTankInfoWidget->Self().SetActive(offer.isOpen);
    if (offer.isOpen) pickupTankInfoWidget->Init(offer.idTank, offer.CloseDelegate, offer.payload);
    // The offer stands in the column where kills are listed, so meanwhile the list moves to its left.
    const float aside = offer.isOpen ? Widget::Of(pickupTankInfoWidget->Self()).Size().x + OfferGap : 0;
    // An offer 300 wide puts the list at -308; closing it puts the list back at 0.
    Widget::Of(*_killMessagesList).SetPosition({-aside, 0});
}

void GameScreen::OnKillMessage(int killerId, int victimId) {
    const PlayerGameInfoPtr killer = LocalPlayer::FindGameInfo(killerId);
    const PlayerGameInfoPtr victim = LocalPlayer::FindGameInfo(victimId);
    // Without both records there are no names or teams to show, so the message is dropped.
    if (_capturePanel->IsActive() || !killer || !victim) return;
    const auto colorOf = [&](const PlayerGameInfo& player) {
        // Colours are relative to this player: when an ally destroys an enemy, the first name
        // takes _alliasColor and the second _enemyColor.
        return LocalPlayer::IsFriend(player.team) ? _alliasColor : _enemyColor;
    };
    _killMessageTemplate->AddCopyTo(*_killMessagesList)
        .SetData(killer->name, victim->name, colorOf(*killer), colorOf(*victim));
}

void GameScreen::OnSpectatorMode() {
    SetAbilityButtons(false);
    SetFireButton(false);
    SetJoystick(false);
    SetZoomButton(false);
    // On a keyboard the tank's turning shows as a hint of how to aim and fire, which no longer applies.
    SetRotateTankButton(false);
    _feedback->HideCrosshair();
    _leaveSpectatorButton->Self().SetActive(true);
    // Where everybody is an enemy there is nobody to watch.
    for (const auto& button : {_nextAllyButton, _prevAllyButton}) button->Self().SetActive(Sides::AreTwo());
    // The bar may still be above zero when this mode begins, so a routine hides it once it has run
    // out.
    Run(HideHealthWhenEmpty());
}

Routine GameScreen::HideHealthWhenEmpty() {
    while (_playerHealthWidget->progressBar->GetValue() > 0) co_await NextFrame();
    _playerHealthWidget->Self().SetActive(false);
}

void GameScreen::OnOptionsClick() {
    Dialogs::Show(ViewName::GameOptionsDialog);
}

void GameScreen::OnNextAllyClicked() {
    if (Brask_MainCamera* camera = Brask_MainCamera::Find()) camera->NextAllyTank();
}

void GameScreen::OnPrevAllyClicked() {
    if (Brask_MainCamera* camera = Brask_MainCamera::Find()) camera->PrevAllyTank();
}

void GameScreen::OnLeaveClicked() {
    // The exchange returns the old value: the first tap sees false and leaves the room, a repeated
    // tap sees true and does nothing.
    if (!std::exchange(_leavButtonPressed, true)) _zandorMultiplayerService->LeaveRoom(true);
}

}  // namespace Quorval
