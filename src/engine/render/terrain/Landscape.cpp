/*
 * Reads a terrain file into a landscape: its ground, coats of paint, cliffs, water, fence and
 * props. The order matters, because rules refer to named areas and the props are placed on the
 * finished ground. Obstacles then turns the props and the fence into meshes that block the way.
 */
#include "engine/render/terrain/Landscape.h"

#include "engine/render/model/JsonFields.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Polygon.h"
#include "engine/render/terrain/PropPlacer.h"
#include "engine/scene/Resources.h"

namespace Engine {

using namespace JsonFields;

namespace {

constexpr float FenceThickness = 4;
constexpr float FenceHeight = 14;

void Sculpt(HeightField& ground, const Json& rule, const Areas& areas) {
    ExpectKeys(rule, {"where", "level", "raise", "hills", "ridges", "size", "seed"});
    const RuleMask mask(rule, areas);
    const auto level = rule.Find("level");
    const float raise = Get(rule, "raise", 0.0f), hills = Get(rule, "hills", 0.0f), ridges = Get(rule, "ridges", 0.0f);
    // The size is required only when hills or ridges use it; otherwise 1 keeps the division below
    // valid.
    const float size = hills != 0 || ridges != 0 ? Positive(rule["size"]) : 1;
    const int seed = Get(rule, "seed", 0);

    // The mask reads heights and slopes from this copy. Reading the ground while it changes would
    // make the result depend on the order in which points are visited.
    const HeightField before = ground;
    ground.ForEach([&](Vec2 point, float& height) {
        const float weight = mask.At(point, before);
        if (weight <= 0) return;
        const float noise = LayeredNoise(point / size, seed);
        // Ridges follow the lines where the noise crosses zero. The crest is 1 there and 0 once
        // the noise is about 0.56 from zero; at 0.25 it is 0.55, or 0.3 when squared.
        const float crest = std::max(1 - 1.8f * std::abs(noise), 0.0f);
        // A level replaces the present height, and without one the rest is added to it. A weight
        // of 0.5 goes half the way to the target.
        const float target = (level ? level->Float() : height) + raise + hills * noise + ridges * crest * crest;
        height = Lerp(height, target, weight);
    });
}

Landscape::Cliffs ReadCliffs(const Json& json) {
    ExpectKeys(json, {"slope", "colors", "bandHeight", "picture", "pictureSize"});
    // At least one color is required, since bands are chosen by a remainder over their number.
    Landscape::Cliffs cliffs{json["slope"].Float(), ListOf<Color>(json["colors"], 1)};
    if (const auto height = json.Find("bandHeight")) cliffs.bandHeight = Positive(*height);
    if (const auto picture = json.Find("picture")) cliffs.picture = ReadPicture(*picture);
    cliffs.pictureSize = Get(json, "pictureSize", cliffs.pictureSize);
    return cliffs;
}

Landscape::Water ReadWater(const Json& json) {
    ExpectKeys(json, {"level", "depth", "shallow", "deep", "picture"});
    return {json["level"].Float(), Positive(json["depth"]), As<Color>(json["shallow"]), As<Color>(json["deep"]),
            ReadPicture(json["picture"])};
}

}  // namespace

Landscape ReadLandscape(const Json& json) {
    ExpectKeys(json, {"size", "cells", "areas", "heights", "paint", "grain", "grainSize", "cliffs", "water", "fence",
                      "palette", "props", "scatter"});
    const auto size = float(IntBetween(json["size"], 16, 4096));
    const int cells = IntBetween(json["cells"], TerrainChunkCells, 1024);
    // GroundChunks steps through the grid in whole chunks, so a remainder would run past the edge.
    if (cells % TerrainChunkCells != 0) json["cells"].Fail("expected a multiple of 16");

    Areas areas(size);
    if (const auto named = json.Find("areas")) {
        for (const auto& [name, area] : named->Members()) areas.Define(name, area);
    }

    Landscape landscape{HeightField(size, cells)};
    // Each rule works on the ground as the earlier ones left it, so their order in the file
    // counts.
    for (const Json& rule : ItemsAt(json, "heights")) Sculpt(landscape.ground, rule, areas);
    for (const Json& rule : ItemsAt(json, "paint")) {
        ExpectKeys(rule, {"where", "color"});
        // Later coats lie on top. The masks are only evaluated when the ground is painted, and so
        // see its final heights and slopes.
        landscape.coats.push_back({RuleMask(rule, areas), As<Color>(rule["color"]).ToVec4()});
    }
    if (const auto grain = json.Find("grain")) landscape.grain = ReadPicture(*grain);
    if (const auto grainSize = json.Find("grainSize")) landscape.grainSize = Positive(*grainSize);
    if (const auto cliffs = json.Find("cliffs")) landscape.cliffs = ReadCliffs(*cliffs);
    if (const auto water = json.Find("water")) landscape.water = ReadWater(*water);
    if (const auto fence = json.Find("fence")) landscape.fence = ListOf<Vec2>(*fence, 3);

    // Created after the heights are sculpted, so that props meet the final ground.
    PropPlacer placer(landscape.ground, areas, json.Find("palette"));
    for (const Json& rule : ItemsAt(json, "props")) placer.Place(rule);
    for (const Json& rule : ItemsAt(json, "scatter")) placer.Scatter(rule);
    landscape.props = placer.Take();
    return landscape;
}

std::shared_ptr<const Landscape> Landscape::Load(const std::string& path) {
    const auto json = Resources::ReadJson(path, ".terrain.json");
    return json ? std::make_shared<Landscape>(ReadLandscape(*json)) : nullptr;
}

std::vector<Mesh> Landscape::Obstacles() const {
    std::vector<Mesh> obstacles;
    // The negative inset pushes the outline outward, so the walls' thickness lies outside the
    // fenced ground.
    const Polygon outer = fence.empty() ? fence : Inset(fence, -FenceThickness);
    for (const Prop& prop : props) {
        for (const Mesh& collider : prop.model->Colliders()) obstacles.emplace_back().Append(collider, prop.matrix);
    }

    for (std::size_t i = 0; i < fence.size(); ++i) {
        const std::size_t next = (i + 1) % fence.size();
        Bounds along;
        // Nine samples along the side; steps of an eighth are exact in a float, so the far end is
        // included. Only y matters here.
        for (float t = 0; t <= 1; t += 0.125f) along.Add(Vec3(ground.HeightAt(Lerp(fence[i], fence[next], t))));
        Loft wall;
        // The wall reaches beyond the lowest and highest sample. Ground between 2 and 5 gives a
        // wall from -12 to 19.
        for (const float y : {along.min.y - FenceHeight, along.max.y + FenceHeight}) {
            auto& ring = wall.rings.emplace_back();
            // Neighbouring walls share their inner and outer corners, which leaves no gap at the
            // bends.
            for (const Vec2& corner : {fence[i], fence[next], outer[next], outer[i]})
                ring.emplace_back(corner.x, y, corner.y);
        }
        obstacles.push_back(Skin(wall, {}));
    }
    return obstacles;
}

}  // namespace Engine
