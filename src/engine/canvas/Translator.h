#pragma once

#include <functional>
#include <string>

#include "engine/scene/Module.h"

namespace Engine {

class Text;

/// How the game puts words in place of the text keys that layouts and code name. The engine only hands each keyed text
/// to the game's binder, which keeps it translated; without one, the keys show as they are.
class Translator : public Module {
public:
    /// Given a text and its key, or the empty key when the text no longer follows one.
    using Binder = std::function<void(Text& text, const std::string& key)>;

    static bool IsKey(std::string_view text) { return text.starts_with("ids_"); }

    void SetBinder(Binder replacement) { binder = std::move(replacement); }
    void Bind(Text& text, const std::string& key) const {
        if (binder) binder(text, key);
    }

    /// Whether capitals keep the dot of the i, as in Turkish.
    bool dottedCapitalI = false;

private:
    Binder binder;
};

}  // namespace Engine
