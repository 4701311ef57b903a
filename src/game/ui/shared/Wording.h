#pragma once

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The text of a key in the current language.
std::string Worded(std::string_view key);

template <class... Args>
std::string Worded(std::string_view key, const Args&... args) {
    return Format(Worded(key), args...);
}

/// A figure followed by what it gains, in green.
std::string WithGain(int before, int after);

/// Writes a price in the colour that tells whether the player can pay it.
void WritePrice(Text& text, int price, bool affordable);

}  // namespace Quorval
