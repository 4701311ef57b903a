/*
 * Finds a tank's start point in two steps, the group by team and then the point by index, and
 * wraps both numbers to the children there are.
 */
#include "game/battle/mode/SpawnPoints.h"

#include "engine/scene/Fields.h"
#include "game/framework/utility/URandom.h"

namespace Quorval {
namespace {

const Registered<SpawnPoints> registered;

Object& WrappedChild(const Object& parent, int index) {
    const int count = std::max(parent.ChildCount(), 1);
    // The second `%` brings negatives back into range: with 4 children, -1 gives 3 and 5 gives 1.
    // The floor of 1 keeps `%` from dividing by zero.
    return parent.Child((index % count + count) % count);
}

}  // namespace

Object& SpawnPoints::GetPoint(int team, int index) const {
    const Object& group = WrappedChild(Self(), team);
    return WrappedChild(group, index < 0 ? URandom::gameplay().Range(0, group.ChildCount()) : index);
}

}  // namespace Quorval
