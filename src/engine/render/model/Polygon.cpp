/*
 * Measures, shrinks, rounds, fills and tests flat polygons. Inset and Triangulate take the
 * direction of the corners from the sign of SignedArea, so both directions work through the same
 * formulas. Inset and RoundCorners look past coincident corners with Neighbour, and Inset returns
 * one corner for each it was given, which lets callers join the two outlines corner by corner.
 */
#include "engine/render/model/Polygon.h"

namespace Engine {

namespace {

// Corners no further apart than this count as one.
constexpr float Tiny = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The nearest corner before (`step` -1) or after (1) corner `index` that lies somewhere else.
Vec2 Neighbour(const Polygon& polygon, int index, int step) {
    const int count = int(polygon.size());
    for (int offset = 1; offset < count; ++offset) {
        // Adding count keeps the remainder from going negative: before corner 0 of 4 comes (0 - 1
        // + 4) % 4 = 3.
        const Vec2& other = polygon[(index + step * offset + count) % count];
        if (glm::distance(other, polygon[index]) > Tiny) return other;
    }
    return polygon[index];
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float twice = 0;
    // Each edge adds twice the area of its triangle with the origin. The anticlockwise unit square
    // sums to 2 and so has area 1.
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Polygon Inset(const Polygon& polygon, float distance) {
    const float inwards = Sign(SignedArea(polygon)) * distance;
    Polygon result;
    for (int i = 0; i < int(polygon.size()); ++i) {
        // For an anticlockwise square, the corner (1, 0) has in (1, 0) and out (0, 1), which gives
        // the mitre (-1, 1). A distance of 0.1 moves it to (0.9, 0.1). A negative distance moves
        // edges outwards.
        const Vec2 in = Normalized(polygon[i] - Neighbour(polygon, i, -1));
        const Vec2 out = Normalized(Neighbour(polygon, i, 1) - polygon[i]);
        // The limit keeps a sharp corner from shooting through the far side.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.25f);
        result.push_back(polygon[i] + mitre * inwards);
    }
    return result;
}

Polygon RoundCorners(const Polygon& polygon, float reach, int steps) {
    if (reach <= 0 || steps < 1) return polygon;
    Polygon result;
    for (int i = 0; i < int(polygon.size()); ++i) {
        const auto towards = [&](int step) {
            const Vec2 edge = Neighbour(polygon, i, step) - polygon[i];
            // Taking less than half the edge keeps the curves at its two ends apart: a long reach
            // on an edge of length 1 still leaves 0.02 straight.
            return polygon[i] + Normalized(edge) * std::min(reach, glm::length(edge) * 0.49f);
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic curve with the old corner as its control point. It has steps + 1 points,
            // so a square with 3 steps becomes 16 points.
            result.push_back(Lerp(Lerp(towards(-1), polygon[i], t), Lerp(polygon[i], towards(1), t), t));
        }
    }
    return result;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> left;
    for (int i = 0; i < int(polygon.size()); ++i) {
        // Drops edges without length, which would make empty triangles. What remains are numbers
        // into the caller's polygon.
        if (glm::distance(polygon[i], polygon[(i + 1) % polygon.size()]) > Tiny) left.push_back(i);
    }

    const float turn = Sign(SignedArea(polygon));
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        // An ear bends the way the polygon turns and has no other remaining corner inside it or on
        // its edge.
        return Cross(b - a, c - b) * turn > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2& p = polygon[other];
                   return std::ranges::find(corner, other) == corner.end() && Cross(b - a, p - a) * turn >= 0 &&
                          Cross(c - b, p - b) * turn >= 0 && Cross(a - c, p - c) * turn >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // A shape that crosses itself may have no ear; its last corner then goes regardless.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        // One corner goes in each round, so the loop ends, and 5 remaining corners give 3
        // triangles.
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
    return triangles;
}

bool Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vec2 &a = polygon[before], &b = polygon[i];
        // Counts the edges crossed by a ray to the right; an odd number means inside. The first
        // test skips level edges, so the division is never by zero, and a corner at the ray's
        // height is not counted twice.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace Engine
