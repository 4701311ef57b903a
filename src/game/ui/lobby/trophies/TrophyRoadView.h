#pragma once

#include <vector>

#include "engine/canvas/Group.h"
#include "engine/canvas/Widget.h"
#include "engine/input/Finger.h"
#include "game/ui/shared/ResultProgressItem.h"
#include "game/ui/shared/ranks/RankItem.h"
#include "game/ui/shared/ranks/TrophyListItem.h"

namespace Quorval {

/// The stretch of the trophy road between two neighbouring ranks, on the ranks screen.
class TrophyRoadView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The road runs `width` to the left of its object when `isPrev`, else to the right. It hides when either rank
    /// does not exist.
    void SetRankInfoByRank(int lowerRank, int upperRank, float width, bool isPrev);
    void DrawTrophies();
    Group& Fader() const { return *_group; }

private:
    void OnCreate() override;
    void OnFingerDown(const Finger& finger);

    Ref<Group> _group;
    Ref<Widget> _barBackground;
    /// The parent of the rewards.
    Ref<Widget> _bar;
    Ref<ResultProgressItem> _progress;
    Ref<RankItem> _lowerRank;
    Ref<RankItem> _upperRank;
    Asset<Template> _itemTemplate;

    int _lower = 0;
    std::vector<Ref<TrophyListItem>> _items;
};

}  // namespace Quorval
