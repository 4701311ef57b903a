/*
 * Ties a text to a key: `Bind` finds or adds the component and hands it the key, and `Apply` looks
 * the key up on initialisation, on rebinding and after each change of language.
 */
#include "game/data/locale/LocalizedItem.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"

namespace Quorval {
namespace {
const Registered<LocalizedItem> registered;
}

void LocalizedItem::Bind(Text& text, const std::string& key) {
    LocalizedItem* item = text.Self().Get<LocalizedItem>();
    // An empty key adds no component. If there is one already, its key is cleared, and `Apply`
    // then leaves the shown text alone.
    if (!item && key.empty()) return;
    if (!item) item = &text.Self().Add<LocalizedItem>();
    item->StringId = key;
    // One that is not created yet applies the key when it is.
    if (item->_initialized) item->Apply();
}

void LocalizedItem::Describe(Fields& fields) {
    fields.Optional("StringId", StringId);
}

void LocalizedItem::onAppInitialized() {
    _initialized = true;
    subscribe(NotificationType::LanguageChanged, &LocalizedItem::Apply);
    Apply();
}

void LocalizedItem::Apply() {
    Text* field = Self().Get<Text>();
    if (!field || StringId.empty()) return;
    const std::string text = _localeService->GetString(StringId);
    field->ShowTranslation(text.empty() ? StringId : text);
}

}  // namespace Quorval
