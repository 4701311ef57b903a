#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI::GameObjectUtils {

/// An instance of the template, whose own position counts from `parent` when one is given.
inline Object& CreateGameObject(const Asset<Template>& source, Object* parent) {
    return Instantiate(source, parent);
}

}  // namespace QuorvalDI::GameObjectUtils
