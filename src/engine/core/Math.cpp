/*
 * Implements scalar, vector and rotation helpers on top of glm. The angle functions build on
 * `Repeat`, which wraps a value into a range that excludes its upper end. Those that need a
 * direction build on `Normalized`, whose zero result for a too-short vector lets callers test for
 * that case instead of dividing by almost nothing. Nothing is remembered between calls except the
 * velocity that the caller of `SmoothDamp` keeps.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;

// Converting an out-of-range double to int is undefined, so it is clamped first. NaN would slip
// through the clamp and is handled separately.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// Switches to another axis when `unit` is nearly vertical, since its cross product with up would
// shrink towards zero.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(glm::cross(unit, std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward));
}

}  // namespace

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length`: a tiny negative value plus 360 is 360 as a float.
    // That becomes 0, as does the NaN from a zero `length`.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference wraps to 340 and becomes -20. A half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365.
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Uses the exact solution of the spring equation, so two short steps land where one long step
// would, apart from rounding. The caller must pass the same `velocity` back in each time.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const float drift = (velocity + omega * (from - to)) * seconds;
    velocity = (velocity - omega * drift) * decay;
    return to + (from - to + drift) * decay;
}

Vec2 Normalized(Vec2 v) {
    return Vec2{Normalized(Vec3{v, 0})};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : Vec3{0};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

// Both terms scale with the two lengths, so the inputs need not be normalised, and atan2 stays
// accurate near 0 and 180, where an arc cosine would not.
float Angle(Vec3 a, Vec3 b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float Heading(Vec3 direction) {
    return Repeat(std::atan2(direction.x, direction.z) * RadToDeg, 360);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The columns of `m` are the turned axes, and `level` is the horizontal length of the turned
    // forward axis. Near zero it leaves no heading to read, so the branch below puts the whole
    // turn into y and leaves roll at 0.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Straight up or down, heading and roll are one turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // An `up` that is zero or parallel to `forward` gives no sideways axis, so the direct turn
    // from +z is used.
    if (x == Vec3{0}) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // The cross product vanishes for parallel and for opposite vectors. Opposite ones need a half
    // turn about any perpendicular; for parallel ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3{0} ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negation are the same rotation; the absolute value picks the shorter
    // turn, keeping the result in 0..180.
    return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    return {Vec4{r[0] * scale.x, 0}, Vec4{r[1] * scale.y, 0}, Vec4{r[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace Engine
