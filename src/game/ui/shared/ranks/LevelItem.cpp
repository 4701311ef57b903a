/*
 * Draws a level with its progress bar and one reward of the trophy road. SetLevel stores the level
 * that both reward methods start from, so it has to run before them, while SetAdditionalExp
 * previews a gain from the player's own level instead. Each reward method clears the old item and
 * then passes at most one record to ShowReward.
 */
#include "game/ui/shared/ranks/LevelItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/ranks/Ranks.h"
#include "game/ui/shared/ranks/TrophyListItem.h"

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
    fields.Optional("rewardContainer", _rewardContainer);
    fields.Optional("rewardTemplate", _rewardTemplate);
    fields.Optional("nextRewardHolder", _nextRewardHolder);
    fields.Optional("nextRewardLevelText", _nextRewardLevelText);
    fields.Optional("availableRewardHolder", _availableRewardHolder);
}

// The exp is the player's whole rating, not the part earned within the level. With a span from 100
// to 200 and a rating of 150, the bar is half full.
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

// Climbs one level at most, whatever the gain. Take a span of 100 to 200 followed by one up to
// 300: a rating of 180 with a gain of 30 makes 210, so the level goes up, the main bar empties and
// the additional bar shows 0.1. Short of the threshold, the main bar keeps the fill from SetLevel.
// The top rank has no next threshold and returns early.
void LevelItem::SetAdditionalExp(int gain) {
    const IPlayerDataService& player = App::Get<IPlayerDataService>();
    int level = player.PlayerLevel();
    const std::optional<int> next = Ranks::SpanOf(level).to;
    if (!_additionalExpBar || !next) return;

    const int exp = player.PlayerExp() + gain;
    if (exp >= *next) {
        ++level;
        _expBar->fillAmount = 0;
    }
    ShowLevel(level, exp);
    _additionalExpBar->fillAmount = Ranks::SpanOf(level).Share(exp);
}

void LevelItem::HideRewards() {
    for (const Ref<Object>& holder : {_nextRewardHolder, _availableRewardHolder}) {
        if (holder) holder->SetActive(false);
    }
    // Without this, every further call would add another item beside the old one.
    if (_rewardContainer) _rewardContainer->DestroyChildren();
}

void LevelItem::ShowReward(const RaitingRewardRecord& reward, const Ref<Object>& holder) {
    if (holder) holder->SetActive(true);
    if (!_rewardContainer) return;
    auto& item = Instantiate(_rewardTemplate, _rewardContainer.Get()).Require<TrophyListItem>();
    item.Init(reward, false);
    // The calls from here on must follow Init, which sets the chest's name and applies the stored
    // state.
    item.HideChestName();
    item.HidePointer();
    // A coming reward is stored as not reached and would look faded, so the waiting look is forced
    // here.
    item.SetState(TrophyListItem::States::NotComplete);
}

void LevelItem::SetRewards() {
    HideRewards();
    const Ranks::Span span = Ranks::SpanOf(_level);
    for (const RaitingRewardRecord* reward :
         DBManager::raitingRewardTable().GetRange(Ranks::SpanOf(0).from, span.to.value_or(span.from))) {
        // The range may take in rewards the player has not reached, so the stored state decides,
        // not the rating.
        if (UserDBManager::userRaitingReward().GetState(reward->id) == TrophyListItem::States::NotComplete) {
            return ShowReward(*reward, _availableRewardHolder);
        }
    }
    ShowComingReward([](int level) { return Format(App::Get<ILocaleService>().GetString("ids_lvl_x"), level); });
}

void LevelItem::SetNextRewards() {
    HideRewards();
    ShowComingReward([](int level) { return Format("LVL {0}", level); });
}

// Skips levels without rewards and stops at the first number that is no rank. If nothing is found,
// the holders stay hidden. The caption is a plain function pointer, so the lambdas passed in
// cannot capture anything.
void LevelItem::ShowComingReward(std::string (*caption)(int level)) {
    for (int level = _level + 1; Ranks::Find(level); ++level) {
        const auto rewards = Ranks::RewardsOf(level);
        if (rewards.empty()) continue;
        if (_nextRewardLevelText) {
            App::Get<ILocaleService>().AddLoacalizedFieldAction(*_nextRewardLevelText, [=] { return caption(level); });
        }
        return ShowReward(*rewards.front(), _nextRewardHolder);
    }
}

}  // namespace Quorval
