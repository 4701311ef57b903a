#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Curve.h"

namespace Engine {

/// Emits pictures or small models that fly, grow and fade (docs/rendering.md). With drawing off it keeps its time
/// and makes no particles.
class ParticleSystem : public Drawable {
public:
    enum class Facing { Camera, Up, Forward };

    bool playOnEnable = true;
    bool loop = false;
    bool emitting = true;
    float delay = 0;
    float duration = 1;
    int burst = 0;  ///< At the start of each round.
    float rate = 0;
    float ratePerMetre = 0;
    float range = 400;  ///< Nothing is emitted farther than this from the camera.

    Vec3 direction{0, 1, 0};
    Span spread{0};  ///< Degrees off `direction`: [0, 30] fills a cone, 90 is a flat ring.
    float radius = 0;
    Vec3 box{0};
    bool local = false;         ///< Particles move with the object.
    bool aroundCamera = false;  ///< Emits round the camera wherever that is, for weather.

    Span life{1};
    Span speed{0};
    Span size{1};
    Span spin{0};
    Vec3 acceleration{0};
    float drag = 0;
    Color startColor;
    Gradient colors;
    Curve sizeOverLife{{0, 1}};

    PicturePtr picture;
    ModelPtr model;
    Blend blend = Blend::Alpha;
    Facing facing = Facing::Camera;
    float stretch = 0;  ///< Seconds of flight by which a picture is drawn out.
    bool lit = false;

    /// Starts a round of emission, unless one is under way.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { _playing = false; }
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing, or its last particles may still be there.
    bool IsAlive() const { return _playing || _linger > 0; }
    std::size_t Count() const { return _particles.size(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(DrawQueue& queue) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float spin;
        float size;
        float age;
        float life;
    };

    void Advance(float seconds);
    void Spawn(int count, Vec3 from, Vec3 to);
    void AddPicture(DrawQueue& queue, const Particle& particle, Vec3 position, float width, Vec4 color) const;
    void AddModel(DrawQueue& queue, const Particle& particle, Vec3 position, float width, Vec4 color) const;

    std::vector<Particle> _particles;
    std::optional<Vec3> _lastPosition;
    float _clock = 0;
    float _owed = 0;  ///< The part of a particle that the rates have not yet made whole.
    float _linger = 0;
    bool _playing = false;
    bool _burstDue = false;
};

}  // namespace Engine
