#pragma once

#include <vector>

#include "game/ui/lobby/ranks/RankUnlocks.h"
#include "game/ui/lobby/trophies/TrophyRoadView.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {

/// One rank in the strip of the ranks screen. Only the selected one shows more than its badge.
class RankListItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The item must have its width by now.
    void InitData(int rank);
    int Rank() const { return _rank; }
    bool IsShown() const { return _isShow; }

    void ShowInfo();
    void HideInfo() { Hide(_hideDuration); }
    void HideInfoInstant();
    void ShowWithFade();
    void ShowTrophyWithFade();

private:
    void OnCreate() override;
    void OnFingerDown(const Finger& finger);
    void Hide(float seconds);
    void Replace(std::vector<Tween> tweens);

    Ref<RankItem> _rankItem;
    Ref<Object> _rankImage;
    Ref<Image> _rankBackground;
    Ref<Text> _ratingText;
    Ref<Group> _ratingGroup;
    /// The rank's name and number.
    Ref<Group> _titleGroup;
    Ref<Group> _group;
    Ref<RankUnlocks> _unlocks;
    Ref<TrophyRoadView> _previousRoad;
    Ref<TrophyRoadView> _nextRoad;
    float _showDuration = 0.2f;
    float _hideDuration = 0.2f;
    float _showDelay = 0.15f;
    float _selectedScale = 1.5f;
    float _unselectedScale = 1;

    int _rank = 0;
    bool _isShow = false;
    bool _hasUnlocks = false;
    std::vector<Tween> _tweens;
};

}  // namespace Quorval
