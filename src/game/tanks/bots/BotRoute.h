#pragma once

#include <span>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class NavigationAgent;
}

/// Turns the corners that the navigation mesh gives into ones that a tank can drive.
namespace Quorval::BotRoute {

/// The same way with its points about evenly spaced, as a uniform spline needs them: between a long leg and a short
/// one it would swing out in a loop. Empty when the way is too short to drive.
std::vector<Vec3> Evened(std::span<const Vec3> corners);

/// A short way off to one side, for a tank that is held up by something that the mesh does not know, such as another
/// tank. The side is drawn; where that one is closed, the other is taken, and at last the way back.
std::vector<Vec3> Sidestep(const Object& tank, NavigationAgent& agent);

}  // namespace Quorval::BotRoute
