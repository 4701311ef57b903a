#pragma once

#include <functional>
#include <string>

#include "engine/scene/Module.h"

namespace Engine {

/// How the game turns the text keys that layouts name into words.
class Translator : public Module {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    static bool IsKey(std::string_view text) { return text.starts_with("ids_"); }

    /// An empty lookup shows the keys themselves.
    void SetLookup(Lookup replacement) {
        lookup = std::move(replacement);
        Refresh();
    }
    /// Has every text looked up again, as after a change of language.
    void Refresh() { ++revision; }

    std::string Translate(const std::string& key) const { return lookup ? lookup(key) : key; }
    int Revision() const { return revision; }

    /// Whether capitals keep the dot of the i, as in Turkish.
    bool dottedCapitalI = false;

private:
    Lookup lookup;
    int revision = 0;
};

}  // namespace Engine
