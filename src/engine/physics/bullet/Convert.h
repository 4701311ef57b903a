#pragma once

#include "engine/physics/Pose.h"

#include <LinearMath/btTransform.h>

namespace Engine {

// Dynamics has no handedness, so coordinates pass to Bullet and back unchanged.
inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace Engine
