#include "game/tutorial/lessons/CombatLessons.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/DeathMatchGameMode.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/framework/network/Network.h"
#include "game/tanks/chassis/PlayerPathTankController.h"
#include "game/tanks/controls/Brask_UIDashboardButton.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/lessons/BattleStage.h"
#include "game/tutorial/lessons/LessonGuards.h"

namespace Quorval::Lessons {
namespace {

using namespace BattleStage;
using Then = MainMenuTutorialDialog::Then;

constexpr float CentredWithin = 0.05f;
constexpr float FastestTurn = 3;
/// Far beyond what any turn takes. Past it the player aims unaided rather than wait under a camera held for good.
constexpr float LongestTurn = 12;

/// The enemy outlives the overlay that put it there.
Ref<Object> bot;

ITutorialService& Tutorial() {
    return App::Get<ITutorialService>();
}

void SetWorking(const Object& control, bool working) {
    control.Require<Button>().interactable = working;
    control.Require<Brask_UIDashboardButton>().SetEnabled(working);
}

void SpawnEnemy() {
    auto* mode = dynamic_cast<DeathMatchGameMode*>(App::Get<IGameService>().GetGameMode().Get());
    if (!mode) throw LessonError{"there is no match"};
    const int id = mode->AddBotGameInfo(RandomNamesSettings::Instance().GetRandomBotName(), 1 - mode->OurTeam(), 0);
    bot = mode->InstantinateBot(mode->OurTeam() + 1, id);
    if (!bot) throw LessonError{"the enemy could not be made"};
    bot->Require<PathTankGunController>().SetEnabled(false);
    bot->Require<PathTankController>().SetEnabled(false);
}

/// Faster for the first seconds, then at full speed until the enemy is in the middle of the screen.
Routine TurnCameraToEnemy() {
    float speed = 0;
    for (float elapsed = 0; bot && elapsed < LongestTurn; co_await NextFrame()) {
        elapsed += Clock::Delta();
        if (speed < FastestTurn) speed += Clock::Delta();
        Brask_MainCamera& camera = MainCamera();
        const Vec3 target = bot->Position() + Axis::Up;
        const Vec3 seen = camera.cam->WorldToViewport(target);
        if (seen.z > 0 && glm::distance(Vec2{seen}, Vec2{0.5f}) <= CentredWithin) break;
        const Quat wanted = LookRotation(target - camera.Self().Position());
        camera.Self().SetRotation(Slerp(camera.Self().Rotation(), wanted, Clock::Delta() * speed));
        camera.RefreshOrbitComponent();
    }
}

/// Runs a lesson that needs the enemy. If that falls first, the lesson is dropped and the last one follows.
Routine WhileEnemyStands(MainMenuTutorialDialog& overlay, Routine lesson) {
    RoutineHandle running;
    if (bot) running = overlay.Teach(std::move(lesson));
    while (running.IsRunning() && bot) co_await NextFrame();
    if (overlay.IsClosing()) co_return;
    if (bot) co_return co_await overlay.ShowCheckAndClose(Then::NextStep);

    running.Stop();
    overlay.close(true);
    Tutorial().TutorialStep = Tutorial().GetStepIndex(TutorialType::GameStep9) - 1;
    App::Notify(NotificationType::ShowNextStepMainMenuTutorial);
}

Routine Aim() {
    co_await TurnCameraToEnemy();
    co_await Until([] { return Tutorial().IsEnemyAimed; });
}

/// Flies a button in and points at it. It does nothing until it is home.
Routine Introduce(MainMenuTutorialDialog& overlay, Ref<Object> control) {
    overlay.SetTutorialInfo();
    SetWorking(*control, false);
    co_await overlay.FlyHome(control);
    SetWorking(*control, true);
    overlay.ShowHand(*overlay.hands.tapHandCursor, control->Position());
}

Routine Zoom(MainMenuTutorialDialog& overlay) {
    Hud().SetZoomButton(true);
    const Ref<Object> control = Hud().mobileControllerZoom;
    const Highlight highlight{*control};
    co_await Introduce(overlay, control);
    // Its key does not go through the button.
    Controls().disableZoomKey = false;
    while (!MainCamera().ZoomState()) co_await NextFrame();
}

Routine Fire(MainMenuTutorialDialog& overlay) {
    Hud().SetFireButton(true);
    const Ref<Object> control = Hud().mobileControllerFire;
    const Highlight highlight{*control};
    co_await Introduce(overlay, control);
    overlay.HideBackdrop();
    ClickWatch watch;
    watch.Add(control->Require<Button>());
    while (!watch.clicked) co_await NextFrame();
    // One shot is all for now, so that the enemy lasts for the next lesson.
    SetWorking(*control, false);
}

Routine UseAbility(MainMenuTutorialDialog& overlay) {
    overlay.SetTutorialInfo();
    overlay.HideBackdrop();
    Hud().SetAbilityButtons(true);
    const Highlight highlight{*Hud().mobileControllerFire};
    co_await NextFrame();  // The widget hides the buttons that have no ability.

    const std::vector<Button*> buttons = Hud().mobileControllerAbilityWidget->GetAllBelow<Button>();
    if (buttons.empty()) throw LessonError{"the tank has no ability"};
    ClickWatch watch;
    for (Button* button : buttons) watch.Add(*button);
    const Object& last = buttons.back()->Self();
    const Object* face = last.Find("BG");
    overlay.ShowHand(*overlay.hands.tapHandCursor, overlay.CentreOf(face ? *face : last));
    while (!watch.clicked) co_await NextFrame();
    SetWorking(*Hud().mobileControllerFire, true);
    Controls().disableFireKey = false;
}

}  // namespace

Routine SpawnAndAimEnemyWithDelay(MainMenuTutorialDialog& overlay) {
    overlay.SetTutorialInfo();
    overlay.HideBackdrop();
    Joystick().disableInput = true;
    Joystick().disableHideAlpha = false;
    Tank().Require<PlayerPathTankController>().tutorialBlock = true;
    SpawnEnemy();
    co_await WhileEnemyStands(overlay, Aim());
}

Routine ShowZoomWithDelay(MainMenuTutorialDialog& overlay) {
    return WhileEnemyStands(overlay, Zoom(overlay));
}
Routine HitEnemyWithDelay(MainMenuTutorialDialog& overlay) {
    return WhileEnemyStands(overlay, Fire(overlay));
}
Routine UseAbilityWithDelay(MainMenuTutorialDialog& overlay) {
    return WhileEnemyStands(overlay, UseAbility(overlay));
}

Routine DestroyEnemyWithDelay(MainMenuTutorialDialog& overlay) {
    overlay.SetTutorialInfo();
    overlay.HideBackdrop();
    co_await Until([] { return !bot; });
    // The enemy also vanishes when the player leaves.
    if (!Use<Network>().InRoom()) co_return overlay.close(true);

    UserRecord& profile = UserDBManager::user().Current();
    profile.Change([&profile] {
        profile.completeTutorialStages = 1;
        profile.lastTutorialStep = Tutorial().TutorialStep;
    });
    co_await overlay.ShowCheckAndClose(Then::Wait);
}

}  // namespace Quorval::Lessons
