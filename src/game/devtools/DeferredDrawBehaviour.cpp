/*
 * OnStart and Invalidate only mark a draw as waiting; OnLateUpdate then performs it through
 * Validate.
 */
#include "game/devtools/DeferredDrawBehaviour.h"

namespace Quorval {

void DeferredDrawBehaviour::Invalidate() {
    if (_state != State::Inactive) _state = State::WaitValidation;
}

void DeferredDrawBehaviour::Validate() {
    if (_state == State::Inactive) return;
    // Set before drawing, so an Invalidate made inside Draw is kept for the next late update.
    _state = State::Active;
    Draw();
}

void DeferredDrawBehaviour::OnStart() {
    Started();
    _state = State::WaitValidation;
}

void DeferredDrawBehaviour::OnLateUpdate() {
    if (_state == State::WaitValidation) Validate();
}

void DeferredDrawBehaviour::OnDestroy() {
    Destroyed();
    _state = State::Inactive;
}

}  // namespace Quorval
