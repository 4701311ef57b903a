#pragma once

#include <stdexcept>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/tutorial/TutorialType.h"

namespace Quorval {

class ILocaleService;
class ITutorialService;
struct TutorialInfo;
struct TutorialSettings;

/// Something that a lesson needs is not there. It ends the tutorial rather than leave the player stuck in it.
struct LessonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The overlay of one tutorial step: backdrop, text box, hands and check mark. The lessons are routines that use it.
/// Whatever a lesson borrows it holds in a guard (LessonGuards.h), so closing the overlay at any moment gives it back.
class MainMenuTutorialDialog : public BaseDialogController {
public:
    struct Hands {
        void Describe(Fields& fields);

        Ref<Object> handCursor;
        Ref<Object> tapHandCursor;
        Ref<Object> cameraMoveHandCursor;
        Ref<Object> verticalMoveHandCursor;
        Ref<Object> horizontalMoveHandCursor;
    };

    /// Whether the step asks for the next one, or leaves that to the screen that its control opens.
    enum class Then { NextStep, Wait };

    void Describe(Fields& fields) override;
    /// Takes the step's TutorialType.
    void InitWithData(const Payload& data) override;

    /// Runs a lesson, or a part of one that may have to be stopped.
    RoutineHandle Teach(Routine lesson) { return Run(Guarded(std::move(lesson))); }

    /// Shows the step's text, and points at `clickItem` if the step has a hand.
    void SetTutorialInfo(const Object* clickItem = nullptr);
    /// The backdrop stops the pointer at any alpha, until it is hidden.
    Group& Backdrop() const { return *_bg; }
    void HideBackdrop() const { _bg->Self().SetActive(false); }
    static void ShowHand(Object& hand, Vec2 screenPoint);
    /// The middle of a widget on the screen.
    static Vec2 CentreOf(const Object& widget);

    /// Shows a control in the middle of the screen, then lets it travel back while the backdrop clears.
    Routine FlyHome(Ref<Object> control);
    Routine ShowCheckAndClose(Then then);
    /// How long the previous step's check mark can still be showing.
    float CheckMarkSeconds() const { return _checkShowDelay + _checkShowDuraion + _checkHideDelay; }

    Hands hands;

private:
    void OnUpdate() override;

    Routine Guarded(Routine lesson);
    Routine LessonFor(TutorialType type);
    Routine SetDescHolderSizeCo(const TutorialInfo* info);
    void MoveTop() { Self().SetSiblingIndex(std::numeric_limits<int>::max()); }

    Inject<ILocaleService> _localeService{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<TutorialSettings> _tutorialSettings{this};

    Ref<Group> _bg;
    Ref<Object> _content;
    /// The step's title as the settings give it, which is a text key; the box shows its translation.
    Ref<Text> _title;
    Ref<Widget> _descHolder;
    Ref<Text> _desc;
    Ref<Group> _descCanvasGroup;
    Ref<Image> _checkImage;
    float _checkShowDelay = 0.2f;
    float _checkShowDuraion = 0.5f;
    float _checkHideDelay = 0.5f;
    float _minHolderSize = 220;
    float _holderPadding = 45;

    std::optional<TutorialType> _type;
};

}  // namespace Quorval
