#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/framework/network/IStateStream.h"

namespace Quorval {

/// For x, y and z, the object whose world coordinate or Euler angle a state stream carries. An axis without an object
/// does not travel, and reads as 0.
class AxisSources {
public:
    enum class Quantity { Position, Rotation };

    explicit AxisSources(Quantity quantity) : quantity(quantity) {}

    /// As `transformPositionX` and so on.
    void Describe(Fields& fields);

    Vec3 Get() const;
    /// Ignores a value that is not finite.
    void Set(Vec3 value) const;
    void Write(Net::Array& record) const;
    Vec3 Read(StateReader& record) const;

private:
    Vec3 Of(const Object& object) const { return quantity == Quantity::Position ? object.Position() : object.Euler(); }

    Quantity quantity;
    std::array<Ref<Object>, 3> objects;
};

}  // namespace Quorval
