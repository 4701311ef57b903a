#include "game/devtools/DeferredDrawBehaviour.h"

namespace Quorval {

void DeferredDrawBehaviour::Invalidate() {
    if (_state != State::Inactive) _state = State::WaitValidation;
}

void DeferredDrawBehaviour::Validate() {
    if (_state == State::Inactive) return;
    _state = State::Active;
    _Draw();
}

void DeferredDrawBehaviour::OnStart() {
    _Start();
    _state = State::WaitValidation;
}

void DeferredDrawBehaviour::OnLateUpdate() {
    if (_state == State::WaitValidation) Validate();
}

void DeferredDrawBehaviour::OnDestroy() {
    _OnDestroy();
    _state = State::Inactive;
}

}  // namespace Quorval
