/*
 * Enters a drawable with Graphics when it is enabled and takes it out when it is disabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Drawable::OnEnable() {
    Use<Graphics>().Show(*this);
}

void Drawable::OnDisable() {
    Use<Graphics>().Hide(*this);
}

}  // namespace Engine
