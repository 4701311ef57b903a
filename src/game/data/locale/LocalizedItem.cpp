#include "game/data/locale/LocalizedItem.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"

namespace Quorval {
namespace {
const Registered<LocalizedItem> registered;
}

void LocalizedItem::Describe(Fields& fields) {
    fields.Optional("StringId", StringId);
}

void LocalizedItem::onAppInitialized() {
    subscribe(NotificationType::LanguageChanged, &LocalizedItem::Apply);
    Apply();
}

void LocalizedItem::Apply() {
    Text* field = Self().Get<Text>();
    if (!field || StringId.empty()) return;
    const std::string text = _localeService->GetString(StringId);
    field->Set(text.empty() ? StringId : text);
}

}  // namespace Quorval
