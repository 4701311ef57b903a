/*
 * Turns JSON values into checked C++ values, and calls Fail on the JSON value when one does not
 * fit. The code after a failed check counts on Fail not returning. The Read overloads are what the
 * templates As, Get and ListOf choose from by type, so a new type needs an overload of its own.
 */
#include "engine/render/model/JsonFields.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine::JsonFields {

void ExpectKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.Members()) {
        // Fails on the value under the unknown key, not on the object around it.
        if (std::ranges::find(known, key) == known.end()) value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

std::vector<float> Numbers(const Json& json, std::size_t least, std::size_t most) {
    if (json.Size() < least || json.Size() > most) {
        json.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    }
    // The count is already checked, so ListOf is given no minimum of its own.
    return ListOf<float>(json, 0);
}

std::vector<Json> List(const Json& json, std::size_t least) {
    if (json.Size() < least) json.Fail(fmt::format("expected at least {} items", least));
    return json.Items();
}

std::vector<Json> OneOrMany(const Json& json) {
    // An empty array gives no items, not one.
    return json.IsArray() ? json.Items() : std::vector{json};
}

int IntBetween(const Json& json, int least, int most) {
    // Both ends are allowed: with 1 and 4, the numbers 1 and 4 pass and 5 fails.
    if (json.Int() < least || json.Int() > most) json.Fail(fmt::format("expected {} to {}", least, most));
    return json.Int();
}

float Positive(const Json& json) {
    // Written as a negation so that a NaN, which compares false with everything, fails too.
    if (!(json.Float() > 0)) json.Fail("expected a number above 0");
    return json.Float();
}

int Choice(const Json& json, std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, json.String());
    if (found == words.end()) json.Fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
    // Counted from 0, so the order of the words is part of what the result means.
    return int(found - words.begin());
}

void Read(const Json& json, Vec2& value) {
    // The number 3 gives (3, 3); an array must hold exactly two, so both indices below exist.
    const auto numbers = json.IsNumber() ? std::vector(2, json.Float()) : Numbers(json, 2, 2);
    value = {numbers[0], numbers[1]};
}

void Read(const Json& json, Vec3& value) {
    const auto numbers = json.IsNumber() ? std::vector(3, json.Float()) : Numbers(json, 3, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void Read(const Json& json, Color& value) {
    const auto color = Color::Parse(json.String());
    if (!color) json.Fail(fmt::format("unknown colour \"{}\"", json.String()));
    // Relies on the check above, as an unknown colour leaves nothing here to dereference.
    value = *color;
}

void Read(const Json& json, float& value) {
    value = json.Float();
}

void Read(const Json& json, int& value) {
    value = json.Int();
}

void Read(const Json& json, bool& value) {
    value = json.Bool();
}

std::vector<Json> ItemsAt(const Json& object, std::string_view key) {
    const auto json = object.Find(key);
    return json ? json->Items() : std::vector<Json>{};
}

}  // namespace Engine::JsonFields
