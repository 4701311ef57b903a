#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace Engine {
class Text;
}

namespace Quorval {

class ILocaleService;

/// Keeps the text on its object at a key's translation, through changes of language. An unknown key shows as itself.
/// Every keyed text has one: a layout's "text" of a key and `Text::SetKey` bind it.
class LocalizedItem : public DIBehaviour {
public:
    /// The binder of keyed texts: follows `key`, or stops following when it is empty.
    static void Bind(Text& text, const std::string& key);

    void Describe(Fields& fields) override;

    std::string StringId;

private:
    void onAppInitialized() override;
    void Apply();

    Inject<ILocaleService> _localeService{this};
    bool _initialized = false;
};

}  // namespace Quorval
