/*
 * Turns a list of scene points into a smooth curve, and answers where a distance along it lies and
 * which point comes before or after another. CalcLength measures the curve into SegmentLength,
 * index for index with the points. A new path clears those lengths, and the next GetPositionByPath
 * measures again; until then LengthTo gives 0.
 */
#include "game/tanks/chassis/PathController.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"

namespace Quorval {
namespace {

const Registered<PathController> registered;

constexpr int StepsPerSegment = 4;

}  // namespace

void PathController::Describe(Fields& fields) {
    fields.Optional("pathPoints", pathPoints);
}

void PathController::InitFromNavMeshPath(std::span<const Vec3> corners, Object* parent) {
    for (const auto& point : std::exchange(pathPoints, {})) {
        if (point) point->Destroy();
    }
    SegmentLength.clear();
    for (const Vec3& corner : corners) {
        Object& point = Object::Create(fmt::format("path_point_{}_for_{}", pathPoints.size(), Self().Name()), parent);
        point.SetPosition(corner);
        pathPoints.push_back(point);
    }
}

void PathController::CalcLength() {
    // Empty entries go first, so that the lengths line up with the points that remain.
    std::erase(pathPoints, nullptr);
    if (pathPoints.empty()) return;
    SegmentLength = {0};
    Vec3 last = pathPoints.front()->Position();
    for (int segment = 0; segment + 1 < std::ssize(pathPoints); ++segment) {
        float length = SegmentLength.back();
        for (int step = 1; step <= StepsPerSegment; ++step) {
            // Four straight chords stand in for each curved segment, so a bend measures slightly
            // short.
            const Vec3 sample = GetPositionOnSpline(static_cast<float>(step) / StepsPerSegment, segment);
            length += glm::distance(std::exchange(last, sample), sample);
        }
        SegmentLength.push_back(length);
    }
}

Vec3 PathController::GetPositionByPath(float progress) {
    if (SegmentLength.empty()) CalcLength();
    if (pathPoints.empty()) return Vec3{0};
    progress = Clamp(progress, 0, SegmentLength.back());
    float start = 0;
    for (int i = 1; i < std::ssize(pathPoints); ++i) {
        const float length = glm::distance(pathPoints[i - 1]->Position(), pathPoints[i]->Position());
        // With points 10 m apart in a line, progress 14 leaves 4 for the second segment, so u is
        // 0.4. Points at the same place are skipped, which avoids a division by zero.
        if (length > 0 && progress <= start + length) return GetPositionOnSpline((progress - start) / length, i - 1);
        start += length;
    }
    return pathPoints.back()->Position();
}

Vec3 PathController::GetPositionOnSpline(float u, int segment) const {
    if (pathPoints.empty()) return Vec3{0};
    const auto at = [this](int index) {
        // Past either end the end point stands in for the neighbour that is not there, so the
        // first and last segments can be drawn too.
        return pathPoints[std::clamp(index, 0, static_cast<int>(pathPoints.size()) - 1)]->Position();
    };
    return GetCatmullRomPosition(u, at(segment - 1), at(segment), at(segment + 1), at(segment + 2));
}

Vec3 PathController::GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // At t = 0 this gives p1 and at t = 1 it gives p2. p0 and p3 only shape the bend, so
    // neighbouring segments meet at their shared point.
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * (t * t * t));
}

float PathController::LengthTo(const Object& point) const {
    return SegmentLength.empty() ? 0 : SegmentLength[GetIndexOfPoint(&point)];
}

Object* PathController::GetNextPoint(Object* point) const {
    const int index = GetIndexOfPoint(point);
    // A point that is not on the path also gets index 0, so the entry is compared with it before
    // the next one is given.
    return index + 1 < std::ssize(pathPoints) && pathPoints[index] == point ? pathPoints[index + 1].Get() : point;
}

Object* PathController::GetPrevPoint(const Object* point) const {
    return pathPoints.empty() ? nullptr : pathPoints[std::max(GetIndexOfPoint(point) - 1, 0)].Get();
}

int PathController::GetIndexOfPoint(const Object* point) const {
    const auto found = std::ranges::find(pathPoints, point, &Ref<Object>::Get);
    return found == pathPoints.end() ? 0 : static_cast<int>(found - pathPoints.begin());
}

}  // namespace Quorval
