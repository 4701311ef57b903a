#pragma once

#include "game/framework/pools/IPoolListener.h"

namespace QuorvalDI {

/// Returns its object to the pool some time after the pool activated it. An object of no pool is destroyed instead.
class GamePoolTimer : public Behaviour, public IPoolListener {
public:
    void Describe(Fields& fields) override;

    void SetTimer(float seconds) { _timeLeft = seconds; }
    /// From 0 at activation to 1 at the return.
    float GetProgress() const { return TimeToReturn > 0 ? 1 - _timeLeft / TimeToReturn : 1; }

    bool isTimerEnabled = true;
    float TimeToReturn = 1;

private:
    void OnPoolActivate(const Payload&) override { SetTimer(TimeToReturn); }
    void OnPoolDeactivate() override { SetTimer(0); }
    void OnUpdate() override;

    float _timeLeft = 0;
};

}  // namespace QuorvalDI
