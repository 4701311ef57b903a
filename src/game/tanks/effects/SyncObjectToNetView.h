#pragma once

#include "game/framework/pools/IPoolListener.h"

namespace Quorval {

/// Keeps a pooled effect on one networked object, and facing another. It is activated with their two view ids.
class SyncObjectToNetView : public Behaviour, public IPoolListener {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    /// Ahead of the trails and particles that it carries.
    int Order() const override { return -1; }

    void ClearTarget() { _object = _target = nullptr; }

private:
    void OnPoolActivate(const Payload& value) override;

    bool syncRotation = false;
    Ref<Object> _object;
    Ref<Object> _target;
};

}  // namespace Quorval
