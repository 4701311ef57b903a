#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"

#include <span>

/// Small readers shared by the model, terrain and portrait formats.
namespace Engine::JsonFields {

/// Fails on a key of `object` that is not among `known`.
void ExpectKeys(const Json& object, std::initializer_list<std::string_view> known);

/// An array of `least` to `most` numbers.
std::vector<float> Numbers(const Json& json, std::size_t least, std::size_t most);
/// An array of at least `least` items.
std::vector<Json> List(const Json& json, std::size_t least);
/// The items of an array, or the value alone when it is none.
std::vector<Json> OneOrMany(const Json& json);
int IntBetween(const Json& json, int least, int most);
float Positive(const Json& json);
/// The place of a string among `words`.
int Choice(const Json& json, std::initializer_list<std::string_view> words);

// One number stands for a vector with that value throughout.
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Vec3& value);
void Read(const Json& json, Color& value);
void Read(const Json& json, float& value);
void Read(const Json& json, int& value);
void Read(const Json& json, bool& value);

template <class T>
T As(const Json& json) {
    T value{};
    Read(json, value);
    return value;
}

template <class T>
T Get(const Json& object, std::string_view key, T fallback) {
    const auto json = object.Find(key);
    return json ? As<T>(*json) : fallback;
}

template <class T>
std::vector<T> ListOf(const Json& json, std::size_t least) {
    std::vector<T> values;
    for (const Json& item : List(json, least)) values.push_back(As<T>(item));
    return values;
}

/// The items of the array at `key`; none when it is missing.
std::vector<Json> ItemsAt(const Json& object, std::string_view key);

}  // namespace Engine::JsonFields
