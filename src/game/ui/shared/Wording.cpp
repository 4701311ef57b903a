/*
 * Turns keys, gains and prices into the text that the views show, taking words from the locale
 * service and price colours from the game settings.
 */
#include "game/ui/shared/Wording.h"

#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/core/App.h"

namespace Quorval {

std::string Worded(std::string_view key) {
    return App::Get<ILocaleService>().GetString(key);
}

std::string WithGain(int before, int after) {
    // From 40 to 55 this writes 40 followed by a green +15. The plus sign is fixed, so `after`
    // should not be below `before`.
    return Format("{0}<color=#00B226FF>+{1}</color>", before, after - before);
}

void WritePrice(Text& text, int price, bool affordable) {
    const GameSettings& settings = GameSettings::Instance();
    text.Set(Format("{0}", price));
    text.color = affordable ? settings.priceTextColorEnough : settings.priceTextColorNotEnough;
}

}  // namespace Quorval
