#pragma once

#include <span>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A path: points in the scene, joined by a uniform Catmull-Rom spline.
class PathController : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { CalcLength(); }

    /// Replaces the points by new objects under `parent`, one at each corner.
    void InitFromNavMeshPath(std::span<const Vec3> corners, Object* parent);
    void CalcLength();

    /// The point `progress` metres from the start, or the nearer end.
    Vec3 GetPositionByPath(float progress);
    /// `u` runs from 0 to 1 between the point of that index and the next.
    Vec3 GetPositionOnSpline(float u, int segment) const;
    static Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// The length of the spline up to one of its points.
    float LengthTo(const Object& point) const;

    /// Null for a path without points.
    Object* GetFirstPoint() const { return pathPoints.empty() ? nullptr : pathPoints.front().Get(); }
    Object* GetLastPoint() const { return pathPoints.empty() ? nullptr : pathPoints.back().Get(); }
    /// The point itself when it is the last or not on the path.
    Object* GetNextPoint(Object* point) const;
    /// The first point when `point` is that or not on the path.
    Object* GetPrevPoint(const Object* point) const;
    /// 0 when it is not on the path.
    int GetIndexOfPoint(const Object* point) const;

private:
    std::vector<Ref<Object>> pathPoints;
    /// For each point, the length of the spline up to it.
    std::vector<float> SegmentLength;
};

}  // namespace Quorval
