/*
 * Collects the trails below its object once at creation, resets their tint on each activation from
 * the pool, and lowers their alpha every frame.
 */
#include "engine/core/Clock.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Fields.h"
#include "game/framework/pools/IPoolListener.h"

namespace Quorval {

/// Fades the trails of a pooled effect out over two seconds.
class TrailFX : public Behaviour, public IPoolListener {
public:
    void OnCreate() override {
        for (Trail* trail : Self().GetAllBelow<Trail>(true)) _trailRenderers.emplace_back(trail);
    }

    void OnUpdate() override {
        for (const Ref<Trail>& trail : _trailRenderers)
            trail->tint.a = MoveTowards(trail->tint.a, 0, FadeRate * Clock::Delta());
    }

private:
    static constexpr float FadeRate = 0.5f;

    void OnPoolActivate(const Payload&) override {
        // The fade leaves the alpha at 0, so without this reset a reused effect would show no
        // trail.
        for (const Ref<Trail>& trail : _trailRenderers) trail->tint = Color{};
    }

    std::vector<Ref<Trail>> _trailRenderers;
};

namespace {
const Registered<TrailFX> registered;
}

}  // namespace Quorval
