/*
 * Reworks navigation paths by their length over the ground: Evened drops corners that lie too
 * close and splits long legs, while Sidestep tries three directions in turn for a straight way
 * out.
 */
#include "game/tanks/bots/BotRoute.h"

#include "engine/navigation/NavigationAgent.h"
#include "game/framework/utility/URandom.h"

namespace Quorval::BotRoute {
namespace {

constexpr float ShortestLeg = 3;
constexpr float LongestLeg = 9;
constexpr float SidestepDistance = 14;

float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

}  // namespace

std::vector<Vec3> Evened(std::span<const Vec3> corners) {
    if (corners.empty()) return {};
    std::vector<Vec3> points{corners.front()};
    for (const Vec3& corner : corners) {
        const Vec3 from = points.back();
        const float length = GroundDistance(from, corner);
        if (length < ShortestLeg) continue;
        // A 20 m leg becomes three of about 6.7 m.
        const int legs = CeilToInt(length / LongestLeg);
        for (int leg = 1; leg <= legs; ++leg) points.push_back(Lerp(from, corner, static_cast<float>(leg) / legs));
    }
    if (points.size() == 1) return {};
    // The last corner may have been dropped as too close, so the true end is put back here.
    points.back() = corners.back();
    return points;
}

std::vector<Vec3> Sidestep(const Object& tank, NavigationAgent& agent) {
    const Vec3 side = URandom::gameplay().value() < 0.5f ? tank.Right() : -tank.Right();
    std::vector<Vec3> way;
    for (const Vec3& direction : {side, -side, -tank.Forward()}) {
        way = agent.FindPath(tank.Position() + direction * SidestepDistance);
        // Two corners mean a straight way. If no direction passes, the last one tried, backwards,
        // is returned as it is.
        if (way.size() == 2 && GroundDistance(way.front(), way.back()) > SidestepDistance / 2) break;
    }
    return way;
}

}  // namespace Quorval::BotRoute
