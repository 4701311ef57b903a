/*
 * Draws one level's row and collects its rewards by touch. Init fills in the texts and creates an
 * item for each reward; OnFingerDown later walks the same items and presses the one under the
 * finger. It listens to the input as a whole, so a row also hears touches elsewhere and must test
 * the position itself.
 */
#include "game/ui/lobby/levels/LevelListItem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<LevelListItem> registered;
}

void LevelListItem::Describe(Fields& fields) {
    fields.Required("levelText", _levelText);
    fields.Required("nameText", _nameText);
    fields.Required("ratingText", _ratingText);
    fields.Required("levelIcon", _levelIcon);
    fields.Required("currentLight", _currentLight);
    fields.Required("rewardContainer", _rewardContainer);
    fields.Required("rewardTemplate", _rewardTemplate);
}

void LevelListItem::OnCreate() {
    Use<Input>().fingerDown.Connect(*this, &LevelListItem::OnFingerDown);
}

void LevelListItem::Init(int level, bool isCurrent) {
    _levelText->Set(std::to_string(level));
    _nameText->SetKey(Ranks::Find(level)->name);
    _ratingText->Set(std::to_string(Ranks::SpanOf(level).from));
    _currentLight->SetActive(isCurrent);
    Ranks::ShowIcon(*_levelIcon, level);
    // Items are added to those already there, so a second Init would show the rewards twice.
    for (const RaitingRewardRecord* reward : Ranks::RewardsOf(level)) {
        auto& item = Instantiate(_rewardTemplate, _rewardContainer.Get()).Require<TrophyListItem>();
        item.Init(*reward, true);
        item.HidePointer();
        _rewards.emplace_back(item);
    }
}

void LevelListItem::OnFingerDown(const Finger& finger) {
    for (const Ref<TrophyListItem>& item : _rewards) {
        // A touch on a dialog over the list must not collect what lies beneath it.
        const bool waiting = item->State() == TrophyListItem::States::NotComplete;
        // The return ends the search, so one touch collects at most one reward of this row.
        if (waiting && Use<CanvasSystem>().Reaches(item->Self(), finger.position)) return item->OnGetButtonClick();
    }
}

}  // namespace Quorval
