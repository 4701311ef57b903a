#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/dialogs/DialogNotifications.h"

namespace Quorval {

class BaseDamageHandler;
class BattleAnnouncer;
class CombatFeedback;
class ITutorialService;
class IZandorMultiplayerService;
class KillMessagesListItem;
class MiniMapPanel;
class PickupTankInfoWidget;
class PlayerHealthWidget;
class TankDamageHandler;

/// The widgets that lie over the arena while the player fights. Most look after themselves; the screen puts them
/// together, and gives each tank that appears its health widget and its place on the map.
class GameScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    void SetJoystick(bool shown) { mobileControllerJoystick->SetActive(shown); }
    void SetRotateTankButton(bool shown) { mobileControllerRotateTank->SetActive(shown); }
    void SetFireButton(bool shown) { mobileControllerFire->SetActive(shown); }
    void SetAbilityButtons(bool shown) { mobileControllerAbilityWidget->SetActive(shown); }
    void SetZoomButton(bool shown) { mobileControllerZoom->SetActive(shown); }

    void CreateEnemyHealthWidget(Object& target);
    void CreateEnemyMarkerWidget(Object& target);
    void CreateFlyDamage(Vec3 position, int damage, bool isCritical, bool isReducedDamage);

    Ref<Object> mobileControllerJoystick;
    /// Tells how the mouse turns the turret.
    Ref<Object> mobileControllerRotateTank;
    Ref<Object> mobileControllerFire;
    /// Below the fire control.
    Ref<Object> mobileControllerAbilityWidget;
    Ref<Object> mobileControllerZoom;

private:
    void onAppInitialized() override;
    void SetButtonListeners() override;

    void SetUpControls(bool firstLesson);
    void AdoptMiniMap(bool firstLesson);
    Routine FadeInControls();
    Routine WaitForGameMode();
    Routine RegisterTank(Ref<TankDamageHandler> tank);
    Routine MarkOurTank(Ref<Object> tank);
    Routine HideHealthWhenEmpty();

    void OnDamageHandlerCreated(BaseDamageHandler* handler);
    void OnDamageTarget(const Payload& payload);
    void OnPickupTankInfo(const ShowPickupTankInfoNotificationParams& offer);
    void OnKillMessage(int killerId, int victimId);
    void OnSpectatorMode();

    void OnOptionsClick();
    void OnNextAllyClicked();
    void OnPrevAllyClicked();
    void OnLeaveClicked();

    Inject<ITutorialService> _tutorialService{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};

    Ref<Object> _uiLayer;
    /// For what follows things in the arena.
    Ref<Object> _decoratorsLayer;
    Ref<Object> _miniMapContainer;
    Ref<Group> _mobileControlCanvasGroup;
    Ref<CombatFeedback> _feedback;
    Ref<BattleAnnouncer> _announcer;
    /// While it shows, it is the one to write the kill feed.
    Ref<Object> _capturePanel;
    Ref<Object> _killMessagesList;
    Ref<KillMessagesListItem> _killMessageTemplate;
    Color _alliasColor;
    Color _enemyColor;
    Ref<Button> _optionsButton;
    Ref<Button> _nextAllyButton;
    Ref<Button> _prevAllyButton;
    Ref<Button> _leaveSpectatorButton;
    Ref<PickupTankInfoWidget> pickupTankInfoWidget;
    Asset<Template> _playerHealthTemplate;
    Asset<Template> _enemyHealthTemplate;
    Asset<Template> _enemyMarkerTemplate;
    Asset<Template> _flyDamageTemplate;
    Asset<Template> _compassTemplate;

    Ref<PlayerHealthWidget> _playerHealthWidget;
    Ref<MiniMapPanel> _miniMapPanel;
    bool _leavButtonPressed = false;
};

}  // namespace Quorval
