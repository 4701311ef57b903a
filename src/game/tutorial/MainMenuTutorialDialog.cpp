/*
 * Runs the overlay of a single tutorial step. InitWithData picks the lesson for the step's type
 * and runs it inside Guarded, which turns a failure into the end of the tutorial. The lesson calls
 * back for its text, hands and flying controls, and can finish through ShowCheckAndClose, which
 * may ask the tutorial service for the next step. The service's IsTutorialRun flag ends this from
 * outside: once it is cleared, OnUpdate stops the routines and closes the overlay, except on the
 * last step.
 */
#include "game/tutorial/MainMenuTutorialDialog.h"

#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/lessons/CombatLessons.h"
#include "game/tutorial/lessons/DrivingLessons.h"
#include "game/tutorial/lessons/LessonGuards.h"
#include "game/tutorial/lessons/LobbyLessons.h"

namespace Quorval {
namespace {

const Registered<MainMenuTutorialDialog> registered;

constexpr float FlightSpeed = 1000;
constexpr float HandReach = 72;

}  // namespace

void MainMenuTutorialDialog::Hands::Describe(Fields& fields) {
    fields.Required("handCursor", handCursor);
    fields.Required("tapHandCursor", tapHandCursor);
    fields.Required("cameraMoveHandCursor", cameraMoveHandCursor);
    fields.Required("verticalMoveHandCursor", verticalMoveHandCursor);
    fields.Required("horizontalMoveHandCursor", horizontalMoveHandCursor);
}

void MainMenuTutorialDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    hands.Describe(fields);
    fields.Required("bg", _bg);
    fields.Required("content", _content);
    fields.Required("title", _title);
    fields.Required("descHolder", _descHolder);
    fields.Required("desc", _desc);
    fields.Required("descCanvasGroup", _descCanvasGroup);
    fields.Required("checkImage", _checkImage);
    fields.Optional("checkShowDelay", _checkShowDelay);
    fields.Optional("checkShowDuraion", _checkShowDuraion);
    fields.Optional("checkHideDelay", _checkHideDelay);
    fields.Optional("minHolderSize", _minHolderSize);
    fields.Optional("holderPadding", _holderPadding);
}

// The type is stored first, as Guarded and SetTutorialInfo read it without checking. The last call
// ends the blocking that TutorialService::ShowNextStep began.
void MainMenuTutorialDialog::InitWithData(const Payload& data) {
    _type = data.Get<TutorialType>();
    Teach(LessonFor(*_type));
    MoveTop();
    endBlockingOperation();
}

// Each type in TutorialService::TutorialList needs a case here, since any other throws. The cases
// follow that list's order, in which GameStep4 comes before GameStep3.
Routine MainMenuTutorialDialog::LessonFor(TutorialType type) {
    using enum TutorialType;
    using namespace Lessons;
    switch (type) {
        case GameStep1: return WelcomeToBattleGround(*this);
        case GameStep2: return ShowJoystickWithDelay(*this);
        case GameStep4: return MoveCameraWithDelay(*this);
        case GameStep3: return ShowRotateTankWithDelay(*this);
        case GameStep3_1: return MoveToSecondPointWithDelay(*this);
        case GameStep5: return SpawnAndAimEnemyWithDelay(*this);
        case GameStep6: return ShowZoomWithDelay(*this);
        case GameStep7: return HitEnemyWithDelay(*this);
        case GameStep8: return UseAbilityWithDelay(*this);
        case GameStep9: return DestroyEnemyWithDelay(*this);
        case MainMenuStep1: return ShowMainMenuTutorialStep1(*this);
        case MainMenuStep2: return ShowMainMenuTutorialStep2(*this);
        case MainMenuStep4: return ShowMainMenuTutorialStep4(*this);
        case MainMenuStep5: return ShowMainMenuTutorialStep5(*this);
        case MainMenuStep10: return ShowMainMenuTutorialStep10(*this);
        case MainMenuStep6: return ShowMainMenuTutorialStep6(*this);
        case MainMenuStep7: return ShowMainMenuTutorialStep7(*this);
        default: throw std::invalid_argument{fmt::format("The tutorial step {} has no lesson", EnumName(type))};
    }
}

// Also wraps the parts that a lesson starts through Teach, so a failure in one of those ends the
// run too. A LessonError is logged and stops here, while anything else is thrown on after the run
// has ended.
Routine MainMenuTutorialDialog::Guarded(Routine lesson) {
    try {
        co_await lesson;
    } catch (const LessonError& error) {
        Log::Error("The tutorial ends at {}: {}", EnumName(*_type), error.what());
        _tutorialService->IsTutorialRun = false;
        close(true);
    } catch (...) {
        _tutorialService->IsTutorialRun = false;
        close(true);
        throw;
    }
}

void MainMenuTutorialDialog::OnUpdate() {
    // The last step ends the run itself, and stays until its button is pressed.
    if (!_type || _tutorialService->IsTutorialRun || _type == TutorialType::MainMenuStep7) return;
    // Stopped first, so that no lesson goes on steering controls under a closing overlay.
    StopRoutines();
    close(true);
}

void MainMenuTutorialDialog::SetTutorialInfo(const Object* clickItem) {
    const TutorialInfo* info = _tutorialSettings->GetTutorialInfoByType(*_type);
    if (!info) throw LessonError{"the settings do not describe it"};
    _content->SetActive(true);
    // Hidden until SetDescHolderSizeCo has given the box its height, so the player does not see it
    // jump.
    _descCanvasGroup->alpha = 0;
    _title->Set(info->title);
    _descHolder->Self().SetActive(!info->description.empty());
    if (!info->description.empty()) {
        const std::string description = _localeService->GetString(info->description);
        _desc->Set(info->title.empty() ? description : _localeService->GetString(info->title) + "\n" + description);
        Run(SetDescHolderSizeCo(info));
    }
    hands.handCursor->SetActive(false);
    if (info->showHandCursor && clickItem) ShowHand(*hands.handCursor, CentreOf(*clickItem));
}

Routine MainMenuTutorialDialog::SetDescHolderSizeCo(const TutorialInfo* info) {
    co_await NextFrame();
    const float textHeight = _desc->ContentHeight(_desc->Self().Require<Widget>().Size().x);
    // With the default sizes, a text 100 high needs 190 and gets the minimum of 220, while one 200
    // high gets 290.
    const float height = std::max(_minHolderSize, textHeight + 2 * _holderPadding);
    _descHolder->SetHeight(height);
    _descCanvasGroup->FadeTo(1, 0.5f);
    // In halves of the screen, from its middle. The box hangs from its top edge.
    const Vec2 place =
        info->isCustomDescriptionPosition ? info->DescriptionPosition : AnchorPoint(info->descriptionAlign) - 0.5f;
    _descHolder->SetPosition(place * Self().Require<Widget>().Size() / 2.f + Vec2{0, height / 2});
}

// Takes screen coordinates. On a screen 1920 wide the hand is mirrored sideways when x is above
// 1848, and on any screen it is flipped vertically when y is below 72.
void MainMenuTutorialDialog::ShowHand(Object& hand, Vec2 screenPoint) {
    hand.SetActive(true);
    hand.SetPosition({screenPoint, 0});
    // It reaches in from below and from the right, unless it would then be off the screen.
    hand.SetLocalScale({screenPoint.x > Screen::Size().x - HandReach ? -1 : 1, screenPoint.y < HandReach ? -1 : 1, 1});
}

Vec2 MainMenuTutorialDialog::CentreOf(const Object& widget) {
    return widget.Require<Widget>().ScreenRect().Centre();
}

Routine MainMenuTutorialDialog::FlyHome(Ref<Object> control) {
    const Vec3 home = control->LocalPosition();
    // Returns the control to its place even if the overlay closes in mid-flight, provided the
    // control still exists.
    const OnExit putBack{[control, home] {
        if (control) control->SetLocalPosition(home);
    }};
    control->SetPosition({CentreOf(Self()), 0});
    co_await Seconds(_tutorialSettings->buttonShowTime);
    // Measured from the centre, after the wait. A control that is already home gives 0, but then
    // the loop below does not run and nothing is divided by it.
    const float start = glm::distance(control->LocalPosition(), home);
    while (control->LocalPosition() != home) {
        // Halfway through a flight of 500 units the distance is 250 and the alpha 0.5.
        _bg->alpha = glm::distance(control->LocalPosition(), home) / start;
        control->SetLocalPosition(MoveTowards(control->LocalPosition(), home, FlightSpeed * Clock::Delta()));
        co_await NextFrame();
    }
    // The loop sets the alpha before each move, so a remainder is left after the last one.
    _bg->alpha = 0;
}

// A step without a description box skips the check mark and its sound, and closes after one frame.
Routine MainMenuTutorialDialog::ShowCheckAndClose(Then then) {
    {
        // Input is blocked only in this scope, so this block is lifted before the overlay closes
        // and the next step is asked for.
        const InputBlock block{true};
        _bg->FadeTo(0, 0.33f);
        for (Object* hand : hands.handCursor->Parent()->Children()) hand->SetActive(false);
        co_await NextFrame();
        MoveTop();
        if (_descHolder->Self().IsActiveInTree()) {
            Sounds::Play(Sounds::UIButton);
            const Tween drawing = Tweens::Number(*this, _checkImage->fillAmount, 1, _checkShowDuraion,
                                                 [this](float fill) { _checkImage->fillAmount = fill; });
            co_await drawing;
            co_await Seconds(_checkHideDelay);
        }
    }
    close();
    if (then == Then::NextStep) dispatch(NotificationType::ShowNextStepMainMenuTutorial);
}

}  // namespace Quorval
