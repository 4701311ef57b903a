/*
 * Reads, writes and applies a position or rotation whose three axes may come from different
 * objects. Sender and receiver must have the same axes assigned, because a record holds bare
 * numbers without saying which axis each belongs to.
 */
#include "game/tanks/AxisSources.h"

#include "engine/scene/Fields.h"

namespace Quorval {

void AxisSources::Describe(Fields& fields) {
    const bool position = quantity == Quantity::Position;
    fields.Optional(position ? "transformPositionX" : "transformRotationX", objects[0]);
    fields.Optional(position ? "transformPositionY" : "transformRotationY", objects[1]);
    fields.Optional(position ? "transformPositionZ" : "transformRotationZ", objects[2]);
}

Vec3 AxisSources::Get() const {
    Vec3 value{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (objects[axis]) value[axis] = Of(*objects[axis])[axis];
    }
    return value;
}

/// Gives each object all its components at once: Euler angles written one by one do not add up to the same rotation.
void AxisSources::Set(Vec3 value) const {
    // One NaN or infinite component rejects the whole value, so no object is moved partly.
    if (!IsFinite(value)) return;
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        Vec3 whole = Of(*object);
        for (int axis = 0; axis < 3; ++axis) {
            // With x and z on one object and y on another, the first takes the new x and z and
            // keeps its own y.
            if (objects[axis] == object) whole[axis] = value[axis];
        }
        quantity == Quantity::Position ? object->SetPosition(whole) : object->SetEuler(whole);
    }
}

void AxisSources::Write(Net::Array& record) const {
    const Vec3 value = Get();
    for (int axis = 0; axis < 3; ++axis) {
        if (objects[axis]) record.emplace_back(value[axis]);
    }
}

Vec3 AxisSources::Read(StateReader& record) const {
    Vec3 value{0};
    for (int axis = 0; axis < 3; ++axis) {
        // An unassigned axis must not consume a number, or each later value in the record would
        // shift.
        if (objects[axis]) value[axis] = record.Next<float>();
    }
    return value;
}

}  // namespace Quorval
