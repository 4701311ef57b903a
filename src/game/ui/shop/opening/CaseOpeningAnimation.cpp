/*
 * Plays a chest's opening on a stage, in step with the reveal screen. A start notification puts
 * the chest's model on the stage and plays the "Main" clip of both animators, and a clip event
 * then opens `CaseOpeningScreen`. After its last card that screen asks for the next step: both
 * animators get the "step" trigger, and a second clip event is passed back as the notification
 * that the step has ended.
 */
#include "game/ui/shop/opening/CaseOpeningAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/utility/URandom.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {
const Registered<CaseOpeningAnimation> registered;
}

void CaseOpeningAnimation::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("caseContainer", _caseContainer);
}

void CaseOpeningAnimation::onAppInitialized() {
    subscribe(NotificationType::CaseOpeningAnimationStart, &CaseOpeningAnimation::OnCaseOpeningAnimationStart);
    subscribe(NotificationType::CaseOpeningAnimationNextStepStart,
              &CaseOpeningAnimation::OnCaseOpeningAnimationNextStepStart);
}

void CaseOpeningAnimation::OnCaseOpeningAnimationStart(const ChestRecord* chest) {
    Sounds::Play(URandom::core().Range(0, 100) % 2 == 0 ? Sounds::MusicFXChestOpen1 : Sounds::MusicFXChestOpen2);
    if (_case) _case->Destroy();
    // Cleared so that a chest without a model does not leave the animator of the destroyed one to
    // be played.
    _caseAnimator = nullptr;

    // Without its chest the stage still plays, since the way back to the lobby leads through the reveal.
    if (const auto source = chest ? Resources::Find<Template>(Chests::ResourcePath(*chest)) : nullptr) {
        _case = Instantiate(source, _caseContainer.Get());
        _caseAnimator = _case->Get<Animator>();
    } else {
        Log::Warning("The chest being opened has no model");
    }
    // Holds the stage at the start of the clip until `Play` sets it going a frame later.
    _animator->Sample("Main", 0);
    Run(Play());
}

/// A frame later, so that the time spent loading the chest does not skip the start of its fall.
Routine CaseOpeningAnimation::Play() {
    co_await NextFrame();
    for (const auto& animator : {_animator, _caseAnimator}) {
        if (animator) animator->Play("Main");
    }
}

void CaseOpeningAnimation::OnCaseOpeningAnimationNextStepStart() {
    for (const auto& animator : {_animator, _caseAnimator}) {
        if (animator) animator->Trigger("step");
    }
}

// The names must match the events in the clips letter for letter, odd spellings included. Any
// other name is ignored.
void CaseOpeningAnimation::OnMessage(std::string_view name) {
    if (name == "OnCaseOpenningScreenShow") {
        Dialogs::Show(ViewName::CaseOpeningScreen,
                      DialogCreationOptions::DisplayWithoutAnimation | DialogCreationOptions::NoShroud);
    } else if (name == "OnRawardCardNextStepAnimationEnd") {
        dispatch(NotificationType::CaseOpeningAnimationNextStepEnded);
    }
}

}  // namespace Quorval
