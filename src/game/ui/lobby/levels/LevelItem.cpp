/*
 * Shows the player's level with its icon, caption and progress bar, and can preview a gain of
 * experience in a second bar. SetLevel draws the present state and clears the preview;
 * SetAdditionalExp draws over what SetLevel left.
 */
#include "game/ui/lobby/levels/LevelItem.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/lobby/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<LevelItem> registered;
}

void LevelItem::Describe(Fields& fields) {
    fields.Required("levelIcon", _levelIcon);
    fields.Required("levelText", _levelText);
    fields.Required("expText", _expText);
    fields.Required("expBar", _expBar);
    fields.Optional("additionalExpBar", _additionalExpBar);
}

void LevelItem::SetLevel(int level) {
    _level = level;
    const int exp = App::Get<IPlayerDataService>().PlayerExp();
    HideRewards();
    ShowLevel(level, exp);
    _expBar->fillAmount = Ranks::SpanOf(level).Share(exp);
    if (_additionalExpBar) _additionalExpBar->fillAmount = 0;
}

void LevelItem::ShowLevel(int level, int exp) {
    Ranks::ShowIcon(*_levelIcon, level);
    _levelText->Set(std::to_string(level));
    _expText->Set(Ranks::SpanOf(level).Caption(exp));
}

void LevelItem::SetAdditionalExp(int gain) {
    const IPlayerDataService& player = App::Get<IPlayerDataService>();
    int level = player.PlayerLevel();
    const std::optional<int> next = Ranks::SpanOf(level).to;
    // The last level has no upper end, so no gain is previewed there.
    if (!_additionalExpBar || !next) return;

    const int exp = player.PlayerExp() + gain;
    // If the level runs from 100 to 200, 180 plus 50 gives 230: the next level shows, the main bar
    // empties and the second one holds the whole share of 230 in that level.
    if (exp >= *next) {
        ++level;
        _expBar->fillAmount = 0;
    }
    ShowLevel(level, exp);
    _additionalExpBar->fillAmount = Ranks::SpanOf(level).Share(exp);
}

void LevelItem::HideRewards() {}
void LevelItem::SetRewards() {}
void LevelItem::SetNextRewards() {}

}  // namespace Quorval
