/*
 * Builds the sky as one mesh of coloured vertices placed by direction from the viewer.
 * `Sky::Build` hands the settings and the light to a `SkyBuilder`, which appends the dome, the
 * sun, the clouds and the ridges to a shared mesh. Each part adds its vertices row by row and then
 * joins them with `JoinGrid`, so the counts passed there must match the loops. The order of the
 * parts is the order of drawing, and later ones cover earlier ones.
 */
#include "engine/render/Sky.h"

#include "engine/render/model/Noise.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

// Both angles are in degrees. The elevation is negated because a positive pitch turns forward
// downwards.
Vec3 Direction(float heading, float elevation) {
    return FromEuler(-elevation, heading, 0) * Axis::Forward;
}

// Drops the alpha; `Air` reads the glow's alpha separately.
Vec3 Rgb(Color color) {
    return color.ToVec4();
}

class SkyBuilder {
public:
    /// `coarse` halves the columns of everything, for drawing without a graphics card.
    SkyBuilder(const Sky& sky, const Lighting& lighting, bool coarse)
        : _sky(sky), _lighting(lighting), _columnScale(coarse ? 0.5f : 1.0f) {}

    void AddDome() {
        // The rows lie closer together near the horizon, where `Air` changes fastest, since
        // colours are only known at the vertices.
        constexpr std::array Elevations{0.0f, 3.0f, 7.0f, 12.0f, 18.0f, 26.0f, 36.0f, 50.0f, 68.0f, 90.0f};
        const int Columns = Scaled(36);
        for (const float elevation : Elevations) {
            // The last column repeats the first at 360 degrees, which closes the ring.
            for (int i = 0; i <= Columns; ++i) {
                const Vec3 direction = Direction(360.0f * float(i) / Columns, elevation);
                Add(direction, Air(direction));
            }
        }
        _mesh.JoinGrid(Columns + 1, Elevations.size());
    }

    void AddSun() {
        const int Columns = Scaled(16);
        const Quat facing = LookRotation(_lighting.toSun);
        // Pairs of radius and whiteness, the radius being a tangent: 0.036 is about 2 degrees. The
        // outermost ring has no white left and equals the air behind it, so the halo has no
        // visible edge.
        for (const auto& [radius, white] : {std::pair(0.0f, 1.0f), {0.036f, 1.0f}, {0.042f, 0.45f}, {0.13f, 0.0f}}) {
            for (int i = 0; i <= Columns; ++i) {
                const Vec3 direction = facing * (FromEuler(0, 0, 360.0f * float(i) / Columns) * Vec3(radius, 0, 1));
                Add(direction, Lerp(Air(direction), Vec3(1, 1, 0.96f), white));
            }
        }
        _mesh.JoinGrid(Columns + 1, 4);
    }

    /// A flat underside and a row of round humps.
    void AddCloud(int index) {
        const int Columns = Scaled(22);
        // Each feature of a cloud uses a salt of its own (0, 1, 2, 4, 5, 8 and 11), so that they
        // vary independently.
        const auto chance = [&](int salt) { return Hash(index, salt, 5) * 0.5f + 0.5f; };
        // Every cloud keeps to its own sector: with 14 clouds that is about 25.7 degrees, of which
        // the shift uses at most 0.8.
        const float heading = 360 * (float(index) + 0.8f * chance(0)) / float(_sky.clouds);
        // Squaring the chance favours low clouds: 0.5 becomes 0.25, which gives a base of 11.25
        // degrees.
        const float base = Lerp(7, 24, chance(1) * chance(1));
        const float width = Lerp(9, 19, chance(2)) * (0.7f + base / 28);
        const float clearness = Lerp(0.45f, 0.95f, base / 16);
        for (const bool top : {false, true}) {
            for (int i = 0; i <= Columns; ++i) {
                const float along = float(i) / Columns;
                float height = 0;
                for (int hump = 0; hump < 4; ++hump) {
                    const float radius = hump % 3 == 0 ? 0.16f : Lerp(0.17f, 0.27f, chance(3 + hump));
                    const float offset = along - Lerp(0.16f, 0.84f, float(hump) / 3);
                    const float tall = hump % 3 == 0 ? Lerp(0.35f, 0.6f, chance(8 + hump)) : 0.8f;
                    // The highest of four flattened circles makes the outline. The outer ones have
                    // radius 0.16 and centres 0.16 from the ends, so the height falls to nothing
                    // just where the cloud stops. The inner `max` keeps the root from a negative
                    // number outside a hump.
                    height = std::max(height, tall * std::sqrt(std::max(radius * radius - offset * offset, 0.0f)));
                }
                // `height` is a share of the cloud's width, so multiplying by the width turns it
                // into degrees.
                const Vec3 direction = Direction(heading + (along - 0.5f) * width, base + (top ? height * width : 0));
                const Color color = Lerp(_sky.cloudShade, _sky.cloud, top ? height * 8 : 0);
                Add(direction, Lerp(Air(direction), Rgb(color), clearness));
            }
        }
        _mesh.JoinGrid(Columns + 1, 2);
    }

    void AddRidge(const Sky::Ridge& ridge, int seed) {
        // Headings given in falling order still yield a ridge, 8 degrees wide.
        const float span = Clamp(ridge.headings.y - ridge.headings.x, 8, 360);
        const int columns = Scaled(RoundToInt(span / 3.5f));
        for (const bool top : {false, true}) {
            for (int i = 0; i <= columns; ++i) {
                const float heading = ridge.headings.x + span * float(i) / float(columns);
                const Vec3 flat = Direction(heading, 0);
                // Sampling the noise on a circle rather than along the heading makes 0 and 360
                // degrees meet without a step. Folding it with `abs` turns its zero crossings into
                // sharp peaks.
                const float peak = 1 - std::abs(LayeredNoise(Vec2(flat.x, flat.z) * 3.5f, seed)) * 1.3f;
                // A partial ridge rises from the horizon over six columns at either end; a full
                // circle has no ends to taper.
                const float ends = span < 360 ? Clamp01(float(std::min(i, columns - i)) / 6) : 1;
                // The remainder gives the last column the same jitter as the first, so a full
                // circle closes.
                const float height = ridge.height * ends * (peak + 0.08f * Hash(i % columns, 0, seed));
                // The foot takes the fog's colour, so the ridge seems to rise out of the fog.
                Add(Direction(heading, top ? height : 0), top ? Rgb(ridge.color) : _lighting.fog);
            }
        }
        _mesh.JoinGrid(columns + 1, 2);
    }

    Mesh Take() { return std::move(_mesh); }

private:
    // At least 4 columns remain, however narrow or coarse the part.
    int Scaled(int columns) const { return std::max(RoundToInt(float(columns) * _columnScale), 4); }

    // The sky's colour in a unit direction, the fog's at the horizon and `zenith` at a height of
    // 0.65, about 40 degrees up. The glow fades out towards the horizon so that the sky still
    // meets the fog there. Without the `max`, the even power would put a second glow opposite the
    // sun.
    Vec3 Air(Vec3 direction) const {
        const float up = direction.y;
        const Vec3 air = Lerp(Lerp(_lighting.fog, Rgb(_sky.middle), up / 0.2f), Rgb(_sky.zenith), (up - 0.15f) / 0.5f);
        const float nearSun = std::pow(std::max(glm::dot(direction, _lighting.toSun), 0.0f), 8.0f);
        return Lerp(air, Rgb(_sky.glow), _sky.glow.a * nearSun * Clamp01(up * 8));
    }

    void Add(Vec3 direction, Vec3 color) {
        Vertex vertex{.position = direction};
        vertex.SetColor({color, 1});
        _mesh.Add(vertex);
    }

    const Sky& _sky;
    const Lighting& _lighting;
    float _columnScale;
    Mesh _mesh;
};

}  // namespace

void Sky::Ridge::Describe(Fields& fields) {
    fields.Required("color", color);
    fields.Optional("height", height);
    fields.Optional("headings", headings);
}

void Sky::Describe(Fields& fields) {
    fields.Optional("zenith", zenith);
    fields.Optional("middle", middle);
    fields.Optional("glow", glow);
    fields.Optional("cloud", cloud);
    fields.Optional("cloudShade", cloudShade);
    fields.Optional("clouds", clouds);
    fields.Optional("ridges", ridges);
}

Mesh Sky::Build(const Lighting& lighting, bool coarse) const {
    SkyBuilder builder(*this, lighting, coarse);
    builder.AddDome();
    builder.AddSun();
    for (int i = 0; i < clouds; ++i) builder.AddCloud(i);
    // Seeds run 3, 6, 9 and so on, which gives each ridge its own outline.
    for (int seed = 0; const Ridge& ridge : ridges) builder.AddRidge(ridge, seed += 3);
    return builder.Take();
}

}  // namespace Engine
