/*
 * Compares names in lower case and also tries them with "digit" in front, so "7" finds Digit7; an
 * unknown name gives nothing.
 */
#include "engine/input/Key.h"

#include "engine/core/EnumName.h"
#include "engine/core/Utf8.h"

namespace Engine {

std::optional<Key> KeyByName(std::string_view name) {
    const std::string wanted = Utf8::ToLower(name);
    for (const Key key : EnumValues<Key>()) {
        const std::string spelt = Utf8::ToLower(EnumName(key));
        if (spelt == wanted || spelt == "digit" + wanted) return key;
    }
    return std::nullopt;
}

}  // namespace Engine
