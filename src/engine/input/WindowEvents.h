#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace Engine {

class Window;

/// What one of the window's events means as input, if anything.
std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event, const Window& window);

}  // namespace Engine
