#pragma once

#include "engine/core/Color.h"
#include "game/framework/core/DIBehaviour.h"

namespace Engine {
class ModelRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Quorval {

struct GameSettings;

/// Marks a capture point with a pole on each of its children, in the colour of its owner as the local player sees it.
class CapturePointAnimation : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Fades to the owner's colour once the local player's side is known.
    void SetOwnerWithDelay(int ownerId);
    void SetColor(Color color);
    Color CurrentColor() const { return _color; }
    /// Flashes white once, unless the colour is changing already.
    void BlinkAlpha();

private:
    void OnStart() override;
    void AddPole(Object& place);
    Routine FadeToOwner(int ownerId);
    Routine SetColorWithDelay(Color color);
    Routine Blink();

    Inject<GameSettings> gameSettings{this};
    Asset<Template> zonePolePrefab;
    std::vector<Ref<ModelRenderer>> _zonePoleRenderers;
    std::vector<Ref<ParticleSystem>> _zonePoleParticleSystems;
    Color _color;
    /// The running blink, and the seconds left of it.
    RoutineHandle tracker;
    float _blinkTimer = 0;
    RoutineHandle fading;
    /// While the colour changes, nothing blinks.
    bool _disableBlink = false;
    bool _isGenerated = false;
};

}  // namespace Quorval
