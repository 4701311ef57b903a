/*
 * Resolves two view ids to objects on activation, then moves the effect to the first and turns it
 * toward the second on every late update.
 */
#include "game/tanks/effects/SyncObjectToNetView.h"

#include "engine/scene/Fields.h"
#include "game/framework/network/NetView.h"

namespace Quorval {
namespace {

const Registered<SyncObjectToNetView> registered;

Object* GetTransformByNetId(int viewId) {
    const NetView* view = NetView::Find(viewId);
    return view ? &view->Self() : nullptr;
}

}  // namespace

void SyncObjectToNetView::Describe(Fields& fields) {
    fields.Optional("syncRotation", syncRotation);
}

void SyncObjectToNetView::OnPoolActivate(const Payload& value) {
    // A reused effect would otherwise keep following the objects of its last use.
    ClearTarget();
    if (value.Empty() || value.Get<int>(0) == 0) return;
    _object = GetTransformByNetId(value.Get<int>(0));
    _target = GetTransformByNetId(value.Get<int>(1));
    OnLateUpdate();
}

void SyncObjectToNetView::OnLateUpdate() {
    if (_object) Self().SetPosition(_object->Position());
    if (_object && syncRotation) Self().SetRotation(_object->Rotation());
    // Comes last so that facing the target overrides the copied rotation.
    if (_target) Self().LookAt(_target->Position());
}

}  // namespace Quorval
