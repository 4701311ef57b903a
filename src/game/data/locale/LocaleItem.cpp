/*
 * Sets its text when the app is initialised and subscribes to nothing, so it does not itself
 * follow later language changes.
 */
#include "game/data/locale/LocaleItem.h"

#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"

namespace Quorval {
namespace {
const Registered<LocaleItem> registered;
}

void LocaleItem::Describe(Fields& fields) {
    fields.Required("LocaleId", LocaleId);
}

void LocaleItem::onAppInitialized() {
    _localeService->ApplyLocale(*this, LocaleId);
}

}  // namespace Quorval
