#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/framework/Namespaces.h"

/// Small records kept as one flat JSON object. Such a record names its fields once, for reading and writing:
/// `void ForEachField(auto&& visit) { visit("volume", volume); }`
namespace Quorval::StoredObject {

std::string Text(bool value);
std::string Text(int value);
std::string Text(float value);
std::string Text(const std::string& value);

template <class Item>
std::string Text(const std::vector<Item>& items) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : ",") + Text(item);
    return "[" + text + "]";
}

inline void Assign(bool& field, const Json& json) {
    field = json.Bool();
}
inline void Assign(int& field, const Json& json) {
    field = json.Int();
}
inline void Assign(float& field, const Json& json) {
    field = json.Float();
}
inline void Assign(std::string& field, const Json& json) {
    field = json.String();
}

template <class Item>
void Assign(std::vector<Item>& field, const Json& json) {
    field.clear();
    for (const Json& item : json.Items()) Assign(field.emplace_back(), item);
}

/// The keys come in the order in which the record names them.
template <class Record>
std::string Write(Record record) {
    std::string text;
    record.ForEachField([&](const std::string& key, const auto& field) {
        text += (text.empty() ? "" : ",") + Text(key) + ":" + Text(field);
    });
    return "{" + text + "}";
}

/// A missing key keeps its default and an unknown one is ignored. A damaged text is logged and gives the defaults.
template <class Record>
Record Read(std::string_view text, const std::string& source) {
    try {
        const Json object = Json::Parse(text, source);
        Record record;
        record.ForEachField([&](std::string_view key, auto& field) {
            if (const auto member = object.Find(key)) Assign(field, *member);
        });
        return record;
    } catch (const ContentError& error) {
        Log::Error("Using the defaults in place of {}", error.what());
        return {};
    }
}

}  // namespace Quorval::StoredObject
