#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/framework/Namespaces.h"
#include "game/ui/shared/ranks/TrophyClaim.h"

namespace Quorval {

class MoneyListItem;
class TanksListItem;

/// One reward of the trophy road: not reached yet, shining while it waits, or collected.
class TrophyListItem : public Behaviour {
public:
    using States = UserRaitingRewardTable::RaitingRewardStates;

    void Describe(Fields& fields) override;

    void Init(const RaitingRewardRecord& record, bool showCounters);
    States State() const { return _state; }
    /// Changes only the look.
    void SetState(States state);
    void HidePointer() { _pointer->Self().SetActive(false); }
    void HideChestName() { _chestName->Set({}); }
    /// Hangs the item under its road rather than standing it on top.
    void HangBelow();

    void Claim(ClaimPlace place);
    /// The levels screen's claim. It does nothing on any other tab.
    void OnGetButtonClick();

private:
    void ShowItem(bool showCounters);
    void ShowStoredState();

    Ref<MoneyListItem> _coins;
    Ref<MoneyListItem> _gems;
    Ref<MoneyListItem> _skillPoints;
    Ref<MoneyListItem> _keys;
    Ref<TanksListItem> _tankCard;
    Ref<Object> _chest;
    Ref<Image> _chestImage;
    Ref<Text> _chestName;
    Ref<Image> _pointer;
    Ref<Group> _group;
    Ref<Object> _shine;
    Ref<Object> _checkMark;
    float _unreachedAlpha = 0.5f;
    float _collectedAlpha = 0.7f;

    const RaitingRewardRecord* _record = nullptr;
    States _state = States::NotFound;
};

}  // namespace Quorval
