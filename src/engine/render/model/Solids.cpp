/*
 * Turns the shape written in a part into a Loft, a row of rings of points. ReadSolid finds the key
 * that names the shape and calls its maker, and most makers go through Turn, Prism or Sections,
 * which place flat outlines along an axis. The rings of one loft have equally many points, so
 * corner n of one belongs to corner n of the next; changes to a maker must keep that. The level
 * thins out sides, corner curves and bevels. Roughening comes last and moves the finished points.
 */
#include "engine/render/model/Solids.h"

#include "engine/render/model/JsonFields.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Polygon.h"

namespace Engine {

using namespace JsonFields;

namespace {

/// A part being read at one level of detail.
class SolidReader {
public:
    // Keeps a reference to the part, which has to outlive the reader. Without an "axis" each shape
    // falls back on its own default.
    SolidReader(const Json& part, int level) : _part(part), _level(level) {
        if (const auto axis = part.Find("axis")) _axis = Choice(*axis, {"x", "y", "z"});
    }

    Loft Box(const Json& json) const {
        const Vec3 size = As<Vec3>(json);
        const Vec2 taper = Get(_part, "taper", Vec2(1));
        const Vec2 shift = Get(_part, "shift", Vec2(0));
        const Vec2 base(size.x, size.z);
        const float corner = Get(_part, "corner", 0.0f);
        // Taper and shift act on the upper end alone: a base of 2 x 2 with taper [0.5, 0.5] gets a
        // top of 1 x 1.
        return Sections({{-size.y / 2, base, {}, corner}, {size.y / 2, base * taper, shift, corner}}, 1);
    }

    Loft Wedge(const Json& json) const {
        const Vec3 half = As<Vec3>(json) / 2.0f;
        // The outline is in (z, y), as Place expects across x: full height at the -z side, sloping
        // down to nothing at +z.
        return Prism({{-half.z, -half.y}, {half.z, -half.y}, {-half.z, half.y}}, 2 * half.x, 0);
    }

    Loft Hull(const Json& json) const {
        std::vector<Section> sections;
        for (const Json& item : List(json, 2)) {
            auto numbers = Numbers(item, 3, 5);
            // An item is the place along the axis, two sizes, an optional offset and an optional
            // corner. The corner must be read before the resize, which cuts it off and fills in a
            // missing offset.
            const float corner = numbers.size() == 5 ? numbers[4] : Get(_part, "corner", 0.0f);
            numbers.resize(4);
            sections.push_back({numbers[0], {numbers[1], numbers[2]}, {0, numbers[3]}, corner});
        }
        return Sections(sections, _axis.value_or(1));
    }

    Loft Extrude(const Json& json) const { return Prism(Outline(json), Positive(_part["depth"]), _axis.value_or(0)); }

    Loft Belt(const Json& json) const {
        const Polygon outer = Outline(json);
        const Polygon inner = Inset(outer, Get(_part, "thickness", 0.12f));
        const float half = Positive(_part["depth"]) / 2;
        const int axis = _axis.value_or(0);
        // The rings run round the cross-section of the band: inner, outer, outer, inner. Repeating
        // the first ring closes it with the inside face. The caps are off, since they would cover
        // the hole.
        Loft loft{
            {Place(inner, -half, axis), Place(outer, -half, axis), Place(outer, half, axis), Place(inner, half, axis)},
            false,
            false};
        // From afar the inside of a band is hidden by what it runs round.
        if (_level != DistantLevel) loft.rings.push_back(loft.rings.front());
        return loft;
    }

    Loft Cylinder(const Json& json) const {
        const auto numbers = Numbers(json, 2, 3);
        // With two numbers the second to last is also the first, so [1, 4] has radius 1 at both
        // ends and a height of 4. With three, [1, 0.5, 4] narrows from 1 to 0.5.
        const float low = numbers.front(), high = numbers[numbers.size() - 2], half = numbers.back() / 2;
        // The limits keep radii from going below zero and the bevels from passing each other. A
        // cone that ends in a point therefore has no bevel.
        const float bevel = std::min({Bevel(), low, high, half});
        if (bevel <= 0) return Turn({{low, -half}, {high, half}});
        return Turn({{low - bevel, -half}, {low, bevel - half}, {high, half - bevel}, {high - bevel, half}});
    }

    Loft Lathe(const Json& json) const { return Turn(ListOf<Vec2>(json, 2)); }

    Loft Sphere(const Json& json) const {
        // The profile covers half a turn, so it takes half as many bands as a ring has sides: 12
        // sides give 6 bands and 7 rings.
        const int bands = std::max(Sides() / 2, 2);
        Polygon profile;
        for (int i = 0; i <= bands; ++i) {
            const float angle = Pi * float(i) / float(bands);
            // The poles are set to 0 outright, because the sine of a rounded Pi is not quite 0.
            profile.emplace_back(i % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
        }
        Loft loft = Turn(profile);
        const Vec3 radii = As<Vec3>(json);
        // Stretching the unit sphere after it is placed keeps the radii in x, y, z order, whatever
        // the axis.
        for (auto& ring : loft.rings) {
            for (Vec3& point : ring) point *= radii;
        }
        return loft;
    }

    Loft Tube(const Json& json) const {
        const auto way = ListOf<Vec3>(json, 2);
        const Vec2 radius = As<Vec2>(_part["radius"]);
        Loft loft;
        Quat frame = LookRotation(way[1] - way[0]);
        for (std::size_t i = 0; i < way.size(); ++i) {
            // The first point has no segment before it and the last none after it; the index stays
            // in range there and the difference is zero.
            const Vec3 in = Normalized(way[i] - way[i == 0 ? 0 : i - 1]);
            const Vec3 out = Normalized(way[std::min(i + 1, way.size() - 1)] - way[i]);
            // Each frame is turned on from the one before rather than built afresh, which keeps
            // the corners of neighbouring rings from twisting apart.
            frame = FromToRotation(frame * Axis::Forward, in + out) * frame;
            auto& ring = loft.rings.emplace_back();
            // The radius follows the number of the point, not the distance: with three points and
            // radius [2, 1] the middle ring has 1.5, wherever it lies.
            for (const Vec2& point : Circle(Lerp(radius.x, radius.y, float(i) / float(way.size() - 1)), Sides(6)))
                ring.push_back(way[i] + frame * Vec3(point, 0));
        }
        return loft;
    }

    Loft Quad(const Json& json) const { return {{Place(Rectangle(As<Vec2>(json)), 0, _axis.value_or(1))}}; }

private:
    struct Section {
        float along;
        Vec2 size;
        Vec2 center;
        float corner;
    };

    /// Small bevels go first, and the distant level has none.
    float Bevel() const {
        const float bevel = Get(_part, "bevel", 0.0f);
        // A bevel of 0.05 stays at levels 0 and 1 and is gone from level 2 on.
        return bevel >= std::array{0.0f, 0.03f, 0.06f, 1e9f}[_level] ? bevel : 0;
    }

    int Sides(int fallback = 12) const {
        const auto json = _part.Find("sides");
        const int sides = json ? IntBetween(*json, 3, 256) : fallback;
        const int reduced = RoundToInt(float(sides) * std::array{1.0f, 0.85f, 0.7f, 0.45f}[_level]);
        // The lower limit never exceeds the number asked for. 12 sides become 12, 10, 8 and 5 over
        // the levels; 6 stay 6 until the distant level, which has 5.
        return std::max(reduced, std::min(sides, _level == DistantLevel ? 5 : 8));
    }

    Polygon Outline(const Json& json) const {
        // Zero steps at the distant level leave the corners sharp.
        return RoundCorners(ListOf<Vec2>(json, 3), Get(_part, "corner", 0.0f), std::array{3, 3, 2, 0}[_level]);
    }

    static Polygon Rectangle(Vec2 size) {
        const Vec2 half = size / 2.0f;
        return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }

    /// Half a step round, so that four sides make an upright square.
    static Polygon Circle(float radius, int sides) {
        Polygon circle;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * (float(i) + 0.5f) / float(sides);
            circle.push_back(Vec2(std::sin(angle), -std::cos(angle)) * radius);
        }
        return circle;
    }

    /// A flat shape across an axis: its points are (z, y) across x, (x, z) across y and (x, y) across z.
    static Loft::Ring Place(const Polygon& polygon, float along, int axis) {
        Loft::Ring ring;
        for (const Vec2& p : polygon)
            ring.push_back(axis == 0 ? Vec3(along, p.y, p.x) : axis == 1 ? Vec3(p.x, along, p.y) : Vec3(p, along));
        return ring;
    }

    Loft Turn(const Polygon& profile) const {
        Loft loft;
        // Profile points are (radius, place along the axis). A radius of 0 still gives a full
        // ring, with its points on top of each other.
        for (const Vec2& point : profile)
            loft.rings.push_back(Place(Circle(point.x, Sides()), point.y, _axis.value_or(1)));
        return loft;
    }

    Loft Prism(const Polygon& outline, float depth, int axis) const {
        const float half = depth / 2;
        const float bevel = std::min(Bevel(), half);
        if (bevel <= 0) return {{Place(outline, -half, axis), Place(outline, half, axis)}};
        const Polygon inner = Inset(outline, bevel);
        // The end faces shrink by as much as the bevel is deep. Depth 1 and bevel 0.1 put rings at
        // -0.5, -0.4, 0.4 and 0.5.
        return {{Place(inner, -half, axis), Place(outline, bevel - half, axis), Place(outline, half - bevel, axis),
                 Place(inner, half, axis)}};
    }

    /// A rectangle with its corners cut, always of eight points, or the part's own outline stretched to the section.
    Polygon SectionOutline(const Section& section) const {
        Polygon points;
        if (const auto outline = _part.Find("outline")) {
            // The outline is in shares of the section, so a point at 0.5 lies on its edge. The
            // section's corner is not used here.
            for (const Vec2& point : ListOf<Vec2>(*outline, 3)) points.push_back(point * section.size);
        } else {
            // BevelEnd can shrink a thin section below zero; it ends as a line or a point instead
            // of turning inside out.
            const Vec2 h = glm::max(section.size / 2.0f, 0.0f);
            // With a corner of 0 the eight points fall together in pairs, so a sharp section can
            // still be joined to a cut one.
            const float c = Clamp(section.corner, 0, std::min(h.x, h.y));
            points = {{c - h.x, -h.y}, {h.x - c, -h.y}, {h.x, c - h.y},  {h.x, h.y - c},
                      {h.x - c, h.y},  {c - h.x, h.y},  {-h.x, h.y - c}, {-h.x, c - h.y}};
        }
        for (Vec2& point : points) point += section.center;
        return points;
    }

    Loft Sections(std::vector<Section> sections, int axis) const {
        const float bevel = Bevel();
        if (bevel > 0) {
            // Corners at least as large as the bevel leave BevelEnd something to take away.
            for (Section& section : sections) section.corner = std::max(section.corner, bevel);
            BevelEnd(sections, bevel);
            // BevelEnd works on the back of the list, so the list is turned round for the start
            // and then turned back.
            std::ranges::reverse(sections);
            BevelEnd(sections, bevel);
            std::ranges::reverse(sections);
        }
        Loft loft;
        for (const Section& section : sections)
            loft.rings.push_back(Place(SectionOutline(section), section.along, axis));
        return loft;
    }

    void BevelEnd(std::vector<Section>& sections, float bevel) const {
        // Copies, because the list is changed below. There must be at least two sections.
        const Section end = sections.back();
        const Section before = sections[sections.size() - 2];
        // The share of the last stretch that the bevel takes up. From 0 to 2 with bevel 0.1 it is
        // 0.05, so the old end moves to 1.9 and a smaller one goes in at 2. The floor covers two
        // sections at the same place, and the cap keeps the bevel within its half.
        const float t = std::min(bevel / std::max(std::abs(end.along - before.along), 1e-6f), 0.49f);
        sections.back() = {Lerp(end.along, before.along, t), Lerp(end.size, before.size, t),
                           Lerp(end.center, before.center, t), Lerp(end.corner, before.corner, t)};
        sections.push_back({end.along, end.size - 2 * bevel, end.center, end.corner - bevel});
    }

    const Json& _part;
    int _level;
    std::optional<int> _axis;
};

/// Moves the corners by noise that depends on their place alone, so that coarser levels keep the same lumps.
void Roughen(Loft& loft, Vec3 amount, int seed) {
    Bounds bounds;
    for (const auto& ring : loft.rings) {
        for (const Vec3& point : ring) bounds.Add(point);
    }
    // Lumps grow with the solid. The minimum avoids dividing by zero where the solid is flat.
    const Vec3 cell = glm::max(bounds.Size() * 0.3f, 1e-3f);
    for (auto& ring : loft.rings) {
        for (Vec3& point : ring) {
            const Vec3 p = point / cell;
            // Mixing y into both coordinates gives points above one another different noise.
            const Vec2 flat(p.x + 0.45f * p.y, p.z - 0.35f * p.y);
            // Three seeds in a row for x, y and z, so seed 1 uses 3 to 5 and seed 2 uses 6 to 8.
            // Points in the same place move alike, which keeps seams closed.
            point += amount * Vec3(Noise(flat, seed * 3), Noise(flat, seed * 3 + 1), Noise(flat, seed * 3 + 2));
        }
    }
}

}  // namespace

std::optional<Loft> ReadSolid(const Json& part, int level) {
    using Maker = Loft (SolidReader::*)(const Json&) const;
    // A new shape needs a row here and its key in the list that ModelReader accepts.
    static constexpr std::pair<std::string_view, Maker> Kinds[]{
        {"box", &SolidReader::Box},         {"wedge", &SolidReader::Wedge},   {"hull", &SolidReader::Hull},
        {"extrude", &SolidReader::Extrude}, {"belt", &SolidReader::Belt},     {"cylinder", &SolidReader::Cylinder},
        {"lathe", &SolidReader::Lathe},     {"sphere", &SolidReader::Sphere}, {"tube", &SolidReader::Tube},
        {"quad", &SolidReader::Quad},
    };

    std::optional<Loft> loft;
    for (const auto& [key, make] : Kinds) {
        const auto json = part.Find(key);
        if (json && loft) json->Fail("a part holds one solid; put the other in \"parts\"");
        if (json) loft = (SolidReader(part, level).*make)(*json);
    }
    // Not an error: a part may just group others or include a model.
    if (!loft) return loft;

    if (const auto open = part.Find("open")) {
        // Names the end to leave open, so "start" (0) keeps the end cap, "end" (1) keeps the start
        // cap and "both" (2) keeps neither.
        const int ends = Choice(*open, {"start", "end", "both"});
        loft->capStart = ends == 1;
        loft->capEnd = ends == 0;
    }
    if (const auto rough = part.Find("rough")) Roughen(*loft, As<Vec3>(*rough), Get(part, "seed", 0));
    return loft;
}

}  // namespace Engine
