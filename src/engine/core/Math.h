#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up, in metres. Heading 0 is +z and 90 is +x; a positive pitch looks down.
/// Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Default-constructed, it is no rotation.
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// An axis-aligned rectangle with y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, otherwise -1.
inline float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// `t` is clamped to 0..1.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// The share to move in `seconds`, for smoothing that was tuned as `perFrame` at 30 frames a second.
inline float FrameShare(float perFrame, float seconds) {
    return 1 - std::pow(1 - Clamp01(perFrame), seconds * 30);
}

/// Halves go to the even neighbour. All three saturate, and give 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
float MoveTowardsAngle(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring that reaches `to` in about `smoothTime`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// In 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// In 0..360.
float Heading(Vec3 direction);
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3{x, y, z});
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
