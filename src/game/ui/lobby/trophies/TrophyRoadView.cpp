/*
 * Lays a horizontal strip between two rank icons, fills it by the player's rating and hangs the
 * rewards of that stretch along it. SetRankInfoByRank must run before DrawTrophies, because it
 * stores the lower rank whose span the rewards are placed by and sets the bar width they are
 * scaled to. DrawTrophies keeps the items it makes, and the finger handler searches that same list
 * to claim one.
 */
#include "game/ui/lobby/trophies/TrophyRoadView.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/lobby/ranks/RanksScreenNew.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<TrophyRoadView> registered;
}

void TrophyRoadView::Describe(Fields& fields) {
    fields.Required("group", _group);
    fields.Required("barBackground", _barBackground);
    fields.Required("bar", _bar);
    fields.Required("progress", _progress);
    fields.Required("lowerRank", _lowerRank);
    fields.Required("upperRank", _upperRank);
    fields.Required("itemTemplate", _itemTemplate);
}

void TrophyRoadView::OnCreate() {
    Use<Input>().fingerDown.Connect(*this, &TrophyRoadView::OnFingerDown);
}

void TrophyRoadView::SetRankInfoByRank(int lowerRank, int upperRank, float width, bool isPrev) {
    if (!Ranks::Find(lowerRank) || !Ranks::Find(upperRank)) return Self().SetActive(false);
    _lower = lowerRank;
    // SetValue clamps the share, so a rating outside this stretch shows as an empty or a full bar.
    _progress->SetValue(Ranks::SpanOf(lowerRank).Share(App::Get<IPlayerDataService>().Rating()));
    _lowerRank->SetRank(lowerRank);
    _upperRank->SetRank(upperRank);

    // With a width of 400 and isPrev, the icons stand at -400 and 0 and the strips are centred on
    // -200; otherwise they stand at 0 and 400, centred on 200.
    const float start = isPrev ? -width : 0;
    Widget::Of(_lowerRank->Self()).SetPosition({start, 0});
    Widget::Of(_upperRank->Self()).SetPosition({start + width, 0});
    for (const Ref<Widget>& strip : {_barBackground, _bar}) {
        strip->SetWidth(width);
        strip->SetPosition({start + width / 2, 0});
    }
}

void TrophyRoadView::DrawTrophies() {
    // A road hidden for a missing rank still holds the lower rank of an earlier call, or 0, so
    // nothing may be drawn from it.
    if (!Self().IsActive()) return;
    _items.clear();
    _bar->Self().DestroyChildren();
    const Ranks::Span span = Ranks::SpanOf(_lower);
    for (const RaitingRewardRecord* reward : DBManager::raitingRewardTable().GetRange(span.from, *span.to)) {
        auto& item = Instantiate(_itemTemplate, &_bar->Self()).Require<TrophyListItem>();
        item.Init(*reward, true);
        // A share of 0.25 on a bar 400 wide puts the reward at x = 100.
        Widget::Of(item.Self()).SetPosition({_bar->Size().x * span.Share(reward->raiting), 0});
        // Neighbours take turns above and below, or they would overlap.
        if (reward->id % 2 == 0) item.HangBelow();
        _items.emplace_back(item);
    }
}

void TrophyRoadView::OnFingerDown(const Finger& finger) {
    if (_items.empty() || _group->alpha <= 0 || !RanksScreenNew::IsOnTop()) return;
    for (const Ref<TrophyListItem>& item : _items) {
        if (!Widget::Of(item->Self()).Contains(finger.position)) continue;
        // Sent for whichever item is touched, claimable or not. The search goes on past an item
        // that cannot be claimed, so one overlapping it can still answer.
        App::Notify(NotificationType::RankScreenDisableScroll);
        if (item->State() == TrophyListItem::States::NotComplete) return item->Claim(ClaimPlace::RanksScreen);
    }
}

}  // namespace Quorval
