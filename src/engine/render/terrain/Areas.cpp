/*
 * Turns the JSON descriptions of map regions into grids of signed distance, negative inside, and
 * turns a rule's "where" into a weight from 0 to 1 at any point. Shapes are merged into a grid by
 * keeping the smaller distance, so their order does not matter. RuleMask keeps the areas it needs,
 * samples them in At, and multiplies in the conditions on height, noise and slope.
 */
#include "engine/render/terrain/Areas.h"

#include "engine/render/model/JsonFields.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Polygon.h"

namespace Engine {

using namespace JsonFields;

namespace {

constexpr float AreaSpacing = 2.5f;
/// Distances are known this far from an edge, which limits "soft" and "grow".
constexpr float Reach = 70;

// Points outside this rectangle are farther than Reach from the shape's edge. The grids start at
// Reach and only ever take a smaller value, so leaving those points out changes nothing.
Rect Around(Vec2 a, Vec2 b, float margin) {
    return {glm::min(a, b) - (margin + Reach), glm::max(a, b) + (margin + Reach)};
}

void AddStroke(ValueGrid& grid, Vec2 from, Vec2 to, float radius) {
    const Vec2 way = to - from;
    // The lower bound avoids dividing by zero when both ends are the same, which is how circles
    // are drawn. Then the nearest point is the centre: with radius 5, a point 8 away gets 3.
    const float perLength = 1 / std::max(glm::dot(way, way), 1e-6f);
    grid.ForEachIn(Around(from, to, radius), [&](Vec2 point, float& distance) {
        const Vec2 nearest = from + way * Clamp01(glm::dot(point - from, way) * perLength);
        distance = std::min(distance, glm::distance(point, nearest) - radius);
    });
}

void AddPolygon(ValueGrid& grid, const Polygon& polygon) {
    // Strokes of radius 0 leave the plain distance to the outline here, and the sign is added
    // below. The separate grid keeps shapes already in the target from being taken for edges of
    // this one.
    ValueGrid edges(grid.Size(), grid.Cells(), Reach);
    Rect extent{polygon.front(), polygon.front()};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        AddStroke(edges, polygon[i], polygon[(i + 1) % polygon.size()], 0);
        extent = {glm::min(extent.min, polygon[i]), glm::max(extent.max, polygon[i])};
    }
    grid.ForEachIn(Around(extent.min, extent.max, 0), [&](Vec2 point, float& distance) {
        // The extent is a cheap test that spares most points the walk around the polygon. An
        // inside point farther than Reach from every edge gets -Reach.
        const bool inside = extent.Contains(point) && Contains(polygon, point);
        distance = std::min(distance, inside ? -edges.Nearest(point) : edges.Nearest(point));
    });
}

Polygon ReadRectangle(const Json& json) {
    auto numbers = Numbers(json, 4, 5);
    // A missing fifth number, the turn, becomes 0. The others are the centre and the full side
    // lengths: 0, 0, 10, 4 gives corners at 5 and 2 to either side.
    numbers.resize(5);
    Polygon corners;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 offset = FromEuler(0, numbers[4], 0) * Vec3(sign.x * numbers[2], 0, sign.y * numbers[3]) / 2.0f;
        corners.emplace_back(numbers[0] + offset.x, numbers[1] + offset.z);
    }
    return corners;
}

/// Rounds the bends of an open way and keeps its ends.
Polygon RoundBends(const Polygon& way, float reach) {
    constexpr int Steps = 4;
    if (reach <= 0) return way;
    Polygon rounded = RoundCorners(way, reach, Steps);
    // Rounding treats the way as closed and so bends its two ends as well. The surplus points go,
    // and what is left of those bends is moved back to the true ends.
    rounded.erase(rounded.begin(), rounded.begin() + Steps);
    rounded.resize(rounded.size() - Steps);
    rounded.front() = way.front();
    rounded.back() = way.back();
    return rounded;
}

/// A list of lists, or one list of the depth that is wanted.
std::vector<Json> Several(const Json& json, int depth) {
    Json first = json;
    // Only the first element decides. At depth 1, [x, z, r] leads to a number and is wrapped as
    // one item, while [[x, z, r]] leads to a list and is taken apart.
    for (int i = 0; i < depth; ++i) first = first[0];
    return first.IsArray() ? json.Items() : std::vector{json};
}

void AddShapes(ValueGrid& grid, const Json& json) {
    const float corner = Get(json, "corner", 0.0f);
    if (const auto circles = json.Find("circle")) {
        for (const Json& item : Several(*circles, 1)) {
            const auto numbers = Numbers(item, 3, 3);
            AddStroke(grid, {numbers[0], numbers[1]}, {numbers[0], numbers[1]}, numbers[2]);
        }
    }
    if (const auto rects = json.Find("rect")) {
        for (const Json& item : Several(*rects, 1)) AddPolygon(grid, RoundCorners(ReadRectangle(item), corner, 3));
    }
    if (const auto polygons = json.Find("polygon")) {
        for (const Json& item : Several(*polygons, 2)) AddPolygon(grid, RoundCorners(ListOf<Vec2>(item, 3), corner, 3));
    }
    if (const auto paths = json.Find("path")) {
        for (const Json& item : Several(*paths, 2)) {
            const Polygon way = RoundBends(ListOf<Vec2>(item, 2), corner);
            for (std::size_t i = 1; i < way.size(); ++i)
                AddStroke(grid, way[i - 1], way[i], Positive(json["width"]) / 2);
        }
    }
}

/// 0 at `soft` below the edge, 1 from the edge on.
float Ramp(float overEdge, float soft) {
    // These two tests also cover a `soft` of 0, so the division below never sees it. With soft 2,
    // a point 1 below the edge has t = 0.5 and gets 0.5.
    if (overEdge >= 0) return 1;
    if (overEdge <= -soft) return 0;
    const float t = 1 + overEdge / soft;
    return t * t * (3 - 2 * t);
}

float Within(float value, Vec2 range, float soft) {
    // The nearer bound decides, and the fade lies outside the range. For 10 to 20 with soft 2, the
    // value 21 is 1 over and gets 0.5.
    return Ramp(std::min(value - range.x, range.y - value), soft);
}

}  // namespace

Area Areas::Read(const Json& json) const {
    if (json.IsString()) {
        // A name must have been defined before it is used, so an area cannot refer to itself.
        const auto found = _named.find(json.String());
        if (found == _named.end()) json.Fail("unknown area \"" + json.String() + "\"");
        return found->second;
    }

    ValueGrid grid(_size, CeilToInt(_size / AreaSpacing), Reach);
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            // Items may be names, shapes or further lists. All grids share one size and cell
            // count, so their points coincide.
            const Area part = Read(item);
            grid.ForEach([&](Vec2 point, float& distance) { distance = std::min(distance, part->Nearest(point)); });
        }
        return std::make_shared<ValueGrid>(std::move(grid));
    }

    ExpectKeys(json, {"circle", "rect", "polygon", "path", "width", "corner", "wobble"});
    AddShapes(grid, json);
    if (const auto wobble = json.Find("wobble")) {
        const float amount = Numbers(*wobble, 2, 2)[0], size = Positive((*wobble)[1]);
        grid.ForEach([&](Vec2 point, float& distance) {
            // At Reach the value is a cap and not a measured distance, so noise there would mean
            // nothing.
            if (std::abs(distance) < Reach) distance += amount * LayeredNoise(point / size, 77);
        });
    }
    return std::make_shared<ValueGrid>(std::move(grid));
}

RuleMask::RuleMask(const Json& rule, const Areas& areas) {
    const auto where = rule.Find("where");
    // With no condition set, At returns 1 everywhere.
    if (!where) return;
    ExpectKeys(*where,
               {"in", "outside", "grow", "margin", "soft", "rim", "ragged", "height", "slope", "patches", "seed"});
    if (const auto json = where->Find("in")) _in = areas.Read(*json);
    if (const auto json = where->Find("outside")) _outside = areas.Read(*json);
    if (const auto json = where->Find("rim")) _rim = json->Float();
    if (const auto json = where->Find("height")) _height = As<Vec2>(*json);
    if (const auto json = where->Find("slope")) _slope = As<Vec2>(*json);
    if (const auto json = where->Find("patches"))
        _patches = Vec3(Positive(List(*json, 3)[0]), (*json)[1].Float(), (*json)[2].Float());
    _grow = Get(*where, "grow", 0.0f);
    _margin = Get(*where, "margin", 0.0f);
    _soft = Get(*where, "soft", 0.6f);
    _ragged = Get(*where, "ragged", 0.0f);
    _seed = Get(*where, "seed", 0);
}

float RuleMask::At(Vec2 point, const HeightField& ground) const {
    const auto fray = [&] { return _ragged > 0 ? _ragged * LayeredNoise(point / (2.5f * _ragged + 2), _seed + 9) : 0; };
    float weight = 1;
    if (_in) {
        float depth = _grow - _in->Sample(point);
        // Leaves early when even the fraying could not bring the point back within the fade, which
        // saves the noise.
        if (depth < -_soft - _ragged) return 0;
        depth += fray();
        // The fade of "in" lies outside the grown edge, so the inside keeps its full weight. A rim
        // keeps only the band from the edge to that depth.
        weight = _rim ? Within(depth, {0, *_rim}, _soft) : Ramp(depth, _soft);
    }
    // The extra `_soft` moves this fade beyond the margin, so nothing leaks inside. With margin 2
    // and soft 1, the weight is 0 at distance 2, 0.5 at 2.5 and 1 at 3.
    if (weight > 0 && _outside) weight *= Ramp(_outside->Sample(point) - _margin - _soft, _soft);
    if (weight > 0 && _height) weight *= Within(ground.Sample(point) + fray(), *_height, _soft);
    if (weight > 0 && _patches) weight *= Ramp(LayeredNoise(point / _patches->x, _seed) - _patches->y, _patches->z);
    if (weight > 0 && _slope) weight *= Within(ground.SlopeAt(point), *_slope, 6);
    return weight;
}

}  // namespace Engine
