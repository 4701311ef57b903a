/*
 * Reads colour gradients and number ranges from JSON and takes single values from them.
 */
#include "engine/render/effects/Gradient.h"

#include "engine/core/Random.h"
#include "engine/render/model/JsonFields.h"

namespace Engine {

void Gradient::Read(const Json& json) {
    stops = json.IsArray() ? JsonFields::ListOf<Color>(json, 1) : std::vector{JsonFields::As<Color>(json)};
}

// Needs at least one stop. With three, a share of 0.75 gives place 1.5, halfway between the last
// two; at 1 the `min` stays on the last stop.
Color Gradient::At(float share) const {
    const float place = Clamp01(share) * float(stops.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - float(before));
}

void Span::Read(const Json& json) {
    const auto both = JsonFields::As<Vec2>(json);
    *this = {both.x, both.y};
}

float Span::Pick() const {
    return Random::Cosmetic().Range(least, most);
}

}  // namespace Engine
