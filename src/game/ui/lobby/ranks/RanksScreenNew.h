#pragma once

#include <vector>

#include "engine/canvas/controls/ScrollView.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/lobby/ranks/RankListItem.h"
#include "game/ui/lobby/ranks/RankUpItemAnim.h"

namespace Quorval {

class ITutorialService;

/// All ranks in a strip that snaps to one of them. After a rise in rank it first plays the rank-up sequence.
class RanksScreenNew : public BaseDialogController {
public:
    /// No other view lies over the ranks screen.
    static bool IsOnTop();

    void Describe(Fields& fields) override;

    /// 0 at the lowest rank and 1 at the highest.
    float ScrollPosition() const { return _scrollView->HorizontalPosition(); }
    int SelectedRank() const { return _current ? _current->Rank() : -1; }

private:
    void onAppInitialized() override;
    void OnStart() override;
    void OnUpdate() override;
    void onClosedInternal() override;
    void OnDestroy() override;

    void BuildStrip();
    Routine Begin(bool rankUp);
    void OnRankUpAnimationEnd();

    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    int SnapTarget(const Finger& finger) const;
    void Select(int rank);
    void HideAllInfo();
    int LastRank() const { return static_cast<int>(_items.size()) - 1; }
    float PositionOf(int rank) const { return static_cast<float>(rank) / static_cast<float>(std::max(LastRank(), 1)); }

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ITutorialService> _tutorialService{this};

    /// The screen's width over a spacer's.
    float sizeCoef = 3.5f;
    Asset<Template> _itemTemplate;
    Asset<Template> _spacerTemplate;
    Ref<ScrollView> _scrollView;
    Ref<Group> _listGroup;
    Ref<RankUpItemAnim> _rankUp;
    Ref<Group> _rankUpGroup;

    /// By rank.
    std::vector<Ref<RankListItem>> _items;
    Ref<RankListItem> _current;
    float _startPosition = 0;
    bool _isFingerDown = false;
    bool _isAnimation = false;
    bool _isScrollDisabled = false;
    Tween _scrolling;
};

}  // namespace Quorval
