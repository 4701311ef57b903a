/*
 * Turns single values into JSON text, one overload for each type.
 */
#include "game/data/services/StoredObject.h"

#include <nlohmann/json.hpp>

namespace Quorval::StoredObject {

std::string Text(bool value) {
    return value ? "true" : "false";
}

std::string Text(int value) {
    return std::to_string(value);
}

std::string Text(float value) {
    return fmt::format("{}", value);
}

// `dump` adds the quotes and escapes; text that is not UTF-8 throws.
std::string Text(const std::string& value) {
    return nlohmann::json(value).dump();
}

}  // namespace Quorval::StoredObject
