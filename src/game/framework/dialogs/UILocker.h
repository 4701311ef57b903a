#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// What covers the screen during a blocking operation.
class IUILocker {
public:
    virtual void destroy() = 0;

protected:
    ~IUILocker() = default;
};

/// A locker whose template does the blocking.
class UILocker : public Behaviour, public IUILocker {
public:
    void destroy() override;

private:
    bool _isDestroyed = false;
};

}  // namespace QuorvalDI
