/*
 * Keeps a list of particles, moves and ages them once a frame, and draws them as one streamed
 * item. `OnLateUpdate` first treats the particles that exist and then calls `Advance`, which runs
 * the clock of the round and has `Spawn` add new ones, so these are first drawn where they were
 * born. `Submit` changes no particle: it works out place, width and colour from the age and writes
 * the vertices to the queue's stream. The clock and `_linger` run on even when `Spawn` makes
 * nothing, so `IsAlive` does not depend on drawing.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<ParticleSystem> registered;
constexpr std::size_t MostParticles = 1000;
/// A particle fades out as it grows to fill the view: it would hide the game, and every pixel of it costs.
const Vec2 FadingHeights{0.9f, 1.6f};

Vec3 PickDirection(Vec3 axis, Span spread) {
    Random& random = Random::Cosmetic();
    // Picking the cosine evenly, rather than the angle, spreads the directions evenly over the
    // cone; even angles would crowd round the axis. A spread of [0, 30] picks between 0.866 and 1.
    const float along = random.Range(std::cos(spread.least * DegToRad), std::cos(spread.most * DegToRad));
    // The `max` keeps a rounding error from giving the root a negative number.
    const float round = random.Range(0.0f, 2 * Pi), out = std::sqrt(std::max(1 - along * along, 0.0f));
    return FromToRotation(Axis::Forward, axis) * Vec3(std::cos(round) * out, std::sin(round) * out, along);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("loop", loop);
    fields.Optional("emitting", emitting);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("ratePerMetre", ratePerMetre);
    fields.Optional("range", range);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("local", local);
    fields.Optional("aroundCamera", aroundCamera);
    fields.Optional("life", life);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("spin", spin);
    fields.Optional("acceleration", acceleration);
    fields.Optional("drag", drag);
    fields.Optional("startColor", startColor);
    fields.Optional("colors", colors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("picture", picture);
    fields.Optional("model", model);
    fields.Optional("blend", blend);
    fields.Optional("facing", facing);
    fields.Optional("stretch", stretch);
    fields.Optional("lit", lit);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

// `Stop` alone would leave the particles in the list, so they are cleared too. As `_playing` is
// then false, `Play` can begin afresh on the next enabling.
void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = _burstDue = true;
    // The delay is the negative part of the clock: `Advance` emits nothing until it reaches 0.
    _clock = -delay;
    // Forgets where the last round ended, or `ratePerMetre` would fill the whole way from there to
    // here.
    _lastPosition.reset();
}

void ParticleSystem::Clear() {
    _particles.clear();
    _linger = 0;
}

// Works without a round under way, and takes neither `emitting` nor the quality's particle share
// into account.
void ParticleSystem::Emit(int count) {
    Spawn(count, Self().Position(), Self().Position());
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Clock::Delta();
    _linger -= seconds;
    // Exponential, so that the loss of speed does not depend on the frame rate: a drag of 1 leaves
    // 37% after a second, in one step or in sixty.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before `Advance`, so that the dead make room under the particle limit for the new.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_playing) Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    const Vec3 position = Self().Position();
    // The first call after `Play` has no last position and counts no distance. The position is
    // also noted during the delay, so movement in that time emits nothing later.
    const Vec3 before = std::exchange(_lastPosition, position).value_or(position);
    _clock += seconds;
    if (_clock < 0) return;

    const float share = QualityLevels[Use<Graphics>().GetQuality()].particleShare;
    // The burst is used up even while `emitting` is off, so switching it on later does not bring
    // it back. Rounding up keeps a burst of 1 at a share of 0.6.
    if (std::exchange(_burstDue, false) && emitting) Emit(CeilToInt(float(burst) * share));
    if (emitting) {
        // Whole particles are spawned and the fraction is carried over: a rate of 30 at 60 frames
        // a second and a full share owes 0.5 a frame, so one comes every second frame.
        _owed += (rate * seconds + ratePerMetre * glm::distance(before, position)) * share;
        const int whole = FloorToInt(_owed);
        _owed -= float(whole);
        Spawn(whole, before, position);
    }
    if (_clock >= duration) {
        // Back to 0 and not to `-delay`, so the delay holds back the first round alone.
        _clock = 0;
        _playing = _burstDue = loop;
    }
}

void ParticleSystem::Spawn(int count, Vec3 from, Vec3 to) {
    if (count <= 0) return;
    // Set before the tests for a camera and its range, so that the system counts as alive equally
    // long when no particle is made. The longest life covers whatever `life` may pick.
    _linger = life.most;
    const Camera* camera = Use<Graphics>().IsDrawing() ? Camera::Main() : nullptr;
    if (!camera) return;
    // The object's local position serves as an offset from the camera here, and the box is pushed
    // ahead by 0.3 of its depth: 6 for a depth of 20.
    if (aroundCamera)
        from = to =
            camera->Self().Position() + Self().LocalPosition() + Flat(camera->Self().Forward()) * (box.z * 0.3f);
    if (glm::distance(to, camera->Self().Position()) > range) return;

    Random& random = Random::Cosmetic();
    const float scale = Self().WorldScale().x;
    for (int i = 0; i < count && _particles.size() < MostParticles; ++i) {
        const Vec3 way = PickDirection(direction, spread);
        const Vec3 inBox = (Vec3(random.Value(), random.Value(), random.Value()) - 0.5f) * box;
        // Filled by position, in the order of the members of `Particle`. Most are floats, so a
        // changed order there would still compile.
        Particle particle{inBox + way * radius,
                          way * speed.Pick(),
                          random.OnUnitSphere(),
                          random.Range(0.0f, 360.0f),
                          spin.Pick(),
                          size.Pick(),
                          0,
                          life.Pick()};
        // Local particles stay in the object's space until `Submit` turns them into world space;
        // the others are placed in the world now and no longer follow the object.
        if (!local) {
            // Spread along the way of this frame, to avoid clumps behind a fast object: four
            // particles lie at 0.25, 0.5, 0.75 and 1 of it.
            particle.position =
                Lerp(from, to, float(i + 1) / float(count)) + Self().DirectionToWorld(particle.position) * scale;
            particle.velocity = Self().DirectionToWorld(particle.velocity) * scale;
        }
        _particles.push_back(particle);
    }
}

void ParticleSystem::Submit(DrawQueue& queue) {
    if (queue.pass != DrawQueue::Pass::Color || _particles.empty()) return;
    const float scale = Self().WorldScale().x;
    Bounds drawn;
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        const Vec3 position = local ? Self().PointToWorld(particle.position) : particle.position;
        const float width = particle.size * sizeOverLife.Evaluate(share) * scale;
        Vec4 color = (startColor * colors.At(share)).ToVec4();
        // Full up to 0.9 of the view's height and gone at 1.6; at 1.25 half the alpha is left.
        if (facing == Facing::Camera)
            color.w *= InverseLerp(FadingHeights.y, FadingHeights.x, queue.ScreenHeight(position, width));
        if (width <= 0 || color.w <= 0.004f || !queue.Sees({position - width, position + width})) continue;
        model ? AddModel(queue, particle, position, width, color) : AddPicture(queue, particle, position, width, color);
        drawn.Add(position);
    }
    // One item for all particles, sorted by the middle of those drawn. If all were skipped its
    // index count is 0 and the queue drops it.
    queue.AddStreamed({.material = {picture, blend, !model}, .unlit = !lit}, drawn.Center());
}

void ParticleSystem::AddPicture(DrawQueue& queue, const Particle& particle, Vec3 position, float width,
                                Vec4 color) const {
    const Quat plane = facing == Facing::Camera ? queue.view.rotation
                       : facing == Facing::Up   ? FromEuler(90, 0, 0)
                                                : Self().Rotation();
    // Without spin the random starting angle is ignored, so that pictures stand upright.
    const float angle = spin.least == 0 && spin.most == 0 ? 0 : particle.angle * DegToRad;
    Vec3 right = plane * Vec3(std::cos(angle), std::sin(angle), 0) * width;
    Vec3 up = plane * Vec3(-std::sin(angle), std::cos(angle), 0) * width;
    const Vec3 toEye = Normalized(queue.view.position - position);
    // The part of the flight that is seen from the side. Local velocities must be turned into
    // world space first.
    const Vec3 flight = ProjectOnPlane(local ? Self().DirectionToWorld(particle.velocity) : particle.velocity, toEye);
    // Replaces both facing and spin. A particle flying almost straight at the eye has no usable
    // direction and keeps its plain shape. With a stretch of 0.1, a flight of 20 and a width of
    // 0.5 the picture is 2.5 long.
    if (stretch > 0 && glm::length(flight) > 0.01f) {
        right = flight * stretch + Normalized(flight) * width;
        up = glm::cross(Normalized(flight), toEye) * width;
    }

    Vertex vertex;
    vertex.SetColor(color);
    // Two rows of two, the order that `JoinGrid` is told of below.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        vertex.position = position + right * (corner.x - 0.5f) + up * (0.5f - corner.y);
        vertex.uv = corner;
        queue.Stream().Add(vertex);
    }
    queue.Stream().JoinGrid(2, 2);
}

void ParticleSystem::AddModel(DrawQueue& queue, const Particle& particle, Vec3 position, float width,
                              Vec4 color) const {
    Mesh& stream = queue.Stream();
    // An index and not a pointer, as appending may move the vertices. It marks where this
    // particle's own begin, so that the tint below leaves earlier ones alone.
    const std::size_t first = stream.vertices.size();
    // At a detail reach of 1 the full model is used above 0.03 of the view's height, at a reach of
    // 4 above 0.0075.
    const int level = queue.ScreenHeight(position, width) * queue.quality.detailReach > 0.03f ? 0 : DistantLevel;
    for (const Surface& surface : model->Surfaces(level))
        stream.Append(*surface.mesh, Compose(position, AngleAxis(particle.angle, particle.spinAxis), Vec3(width)));
    for (Vertex& vertex : std::span(stream.vertices).subspan(first))
        vertex.SetColor(color * Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.0f);
}

}  // namespace Engine
