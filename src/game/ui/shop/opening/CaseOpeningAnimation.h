#pragma once

#include "engine/scene/Animator.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

struct ChestRecord;

/// The stage of a chest's opening. Its clips move the chest and the camera, and their events tell the reveal when to
/// begin and when to show its summary. The chest's own clips, of the same names, move its lid.
class CaseOpeningAnimation : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnMessage(std::string_view name) override;

    void OnCaseOpeningAnimationStart(const ChestRecord* chest);
    void OnCaseOpeningAnimationNextStepStart();
    Routine Play();

    Ref<Animator> _animator;
    Ref<Object> _caseContainer;
    Ref<Object> _case;
    Ref<Animator> _caseAnimator;
};

}  // namespace Quorval
