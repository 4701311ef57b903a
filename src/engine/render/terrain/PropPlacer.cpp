/*
 * Turns placing rules into props: a rule is read into a Manner, Place or Scatter works out the
 * points, and Add builds the matrix, keeps the prop and marks the ground under its colliders in
 * `_taken`. Scatter reads those marks and Place does not, so the order in which rules are run
 * changes the result. Chance and Hash draw on position and salt alone, so the same rules in the
 * same order give the same props.
 */
#include "engine/render/terrain/PropPlacer.h"

#include "engine/render/model/JsonFields.h"
#include "engine/render/model/Noise.h"

namespace Engine {

using namespace JsonFields;

namespace {

constexpr float TakenSpacing = 1.5f;

/// A fixed value in 0..1 for a place on the ground.
float Chance(Vec2 point, int salt) {
    // Points are rounded to an eighth of a metre, so tiny errors in a position rarely change its
    // value. Different salts keep the choices made at one point apart: 1 for heading, 2 for scale,
    // 3 for model, 5 for tone, and multiples of 4 for scattering.
    return Hash(RoundToInt(point.x * 8), RoundToInt(point.y * 8), salt) * 0.5f + 0.5f;
}

float ReadSpacing(const Json& rule) {
    if (rule["spacing"].Float() < 1) rule["spacing"].Fail("expected at least 1");
    return rule["spacing"].Float();
}

}  // namespace

// Keeps references to `ground` and `areas`, which must outlive the placer. The marks lie at most
// TakenSpacing apart: 100 m of ground gets 67 cells of about 1.49 m.
PropPlacer::PropPlacer(const HeightField& ground, const Areas& areas, std::optional<Json> palette)
    : _ground(ground),
      _areas(areas),
      _palette(std::move(palette)),
      _taken(ground.Size(), CeilToInt(ground.Size() / TakenSpacing)) {}

PropPlacer::Manner PropPlacer::ReadManner(const Json& rule) const {
    Manner manner{.scale = Get(rule, "scale", Vec2(1)),
                  .sink = Get(rule, "sink", 0.0f),
                  .lean = Get(rule, "lean", 0.0f),
                  .vary = Get(rule, "vary", 0.06f)};
    // Without "y" the prop follows the ground; with it, the height is the same wherever it stands.
    if (const auto y = rule.Find("y")) manner.y = y->Float();
    for (const Json& model : OneOrMany(rule["model"])) manner.models.push_back(ReadModel(model, _palette));
    if (manner.models.empty()) rule["model"].Fail("expected a model");
    return manner;
}

void PropPlacer::Place(const Json& rule) {
    ExpectKeys(rule, {"model", "at", "along", "spacing", "turn", "scale", "y", "sink", "lean", "vary"});
    const Manner manner = ReadManner(rule);
    for (const Json& spot : ItemsAt(rule, "at")) {
        const auto numbers = Numbers(spot, 2, 4);
        const Vec2 point(numbers[0], numbers[1]);
        Add(manner, point, numbers.size() > 2 ? numbers[2] : 360 * Chance(point, 1),
            numbers.size() > 3 ? numbers[3] : 1);
    }
    // The spacing is read inside the loop, so a rule that has just "at" needs none.
    for (const Json& way : ItemsAt(rule, "along")) PlaceAlong(manner, way, ReadSpacing(rule), Get(rule, "turn", 0.0f));
}

// Divides each leg into equal parts and stands a prop in the middle of each, so corners stay free.
// A leg of 11 m with spacing 4 gets 3 props, at about 1.8, 5.5 and 9.2 m. Even a very short leg
// gets one.
void PropPlacer::PlaceAlong(const Manner& manner, const Json& way, float spacing, float turn) {
    const auto corners = ListOf<Vec2>(way, 2);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 leg = corners[i] - corners[i - 1];
        const int count = std::clamp(RoundToInt(glm::length(leg) / spacing), 1, 1000);
        for (int k = 0; k < count; ++k)
            Add(manner, corners[i - 1] + leg * ((float(k) + 0.5f) / float(count)), Heading({leg.x, 0, leg.y}) + turn);
    }
}

void PropPlacer::Scatter(const Json& rule) {
    ExpectKeys(rule, {"model", "where", "spacing", "chance", "overlap", "scale", "y", "sink", "lean", "vary"});
    const Manner manner = ReadManner(rule);
    const RuleMask mask(rule, _areas);
    const float spacing = ReadSpacing(rule);
    const float chance = Get(rule, "chance", 1.0f);
    const bool overlap = Get(rule, "overlap", false);
    // A new seed for each rule, or two rules of equal spacing would try the same points.
    const int seed = ++_scatterCount * 4;

    const int count = int(_ground.Size() / spacing);
    for (int z = 0; z < count; ++z) {
        for (int x = 0; x < count; ++x) {
            // Moves a point by up to 0.38 of a cell from its middle, so neighbours in a row stay
            // at least 0.24 of the spacing apart.
            const Vec2 jitter = Vec2(Hash(x, z, seed), Hash(x, z, seed + 1)) * 0.38f;
            const Vec2 point = (Vec2(x, z) + 0.5f + jitter) * spacing - _ground.Size() / 2;
            // Add marks `_taken` during this loop, so a prop with a collider also keeps later
            // points of its own rule away. With `overlap` the marks are ignored but still made.
            if (Chance(point, seed) < chance * mask.At(point, _ground) && (overlap || _taken.Nearest(point) == 0))
                Add(manner, point, 360 * Chance(point, 1));
        }
    }
}

void PropPlacer::Add(const Manner& manner, Vec2 point, float heading, float scale) {
    scale *= Lerp(manner.scale.x, manner.scale.y, Chance(point, 2));
    // The remainder keeps the index in range even when Chance gives 1. A model listed twice is
    // picked about twice as often.
    const ModelPtr& model = manner.models[std::size_t(Chance(point, 3) * 9973) % manner.models.size()];
    // A lean of 0 stands upright and 1 stands square to the slope. The heading is applied before
    // the lean, so the prop turns about its own axis.
    const Quat lean = FromToRotation(Axis::Up, Lerp(Axis::Up, _ground.NormalAt(point), manner.lean));
    const Vec3 position(point.x, manner.y.value_or(_ground.HeightAt(point)) - manner.sink * scale, point.y);
    const Mat4 matrix = Compose(position, lean * FromEuler(0, heading, 0), Vec3(scale));
    _props.push_back({model, matrix, 1 + manner.vary * (2 * Chance(point, 5) - 1)});

    const Mat4 toModel = glm::inverse(matrix);
    for (const Mesh& collider : model->Colliders()) {
        const Bounds world = collider.bounds.Transformed(matrix);
        const Rect footprint{{collider.bounds.min.x, collider.bounds.min.z},
                             {collider.bounds.max.x, collider.bounds.max.z}};
        // The world box of a turned collider is larger than its footprint, so each grid point is
        // taken back into model space and tested there.
        _taken.ForEachIn({{world.min.x, world.min.z}, {world.max.x, world.max.z}}, [&](Vec2 spot, float& taken) {
            const Vec4 local = toModel * Vec4(spot.x, position.y, spot.y, 1);
            if (footprint.Contains({local.x, local.z})) taken = 1;
        });
    }
}

}  // namespace Engine
