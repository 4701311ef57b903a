#pragma once

#include <vector>

#include "engine/scene/Animator.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/lobby/ranks/RankUnlocks.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {

class IPlayerDataService;

/// Celebrates a new rank: the old badge turns into the new one, and then what it unlocks fades in.
class RankUpItemAnim : public DIBehaviour {
public:
    void Describe(Fields& fields) override;
    /// It ends by sending `RankUpAnimationEnd`.
    void ShowRankUp();

private:
    void onAppInitialized() override;
    void ShowNewRank();
    void ShowUnlocks();
    void ShowGrant();
    /// Into the top bar's counters.
    void FlyGrant() const;

    Inject<IPlayerDataService> _playerDataService{this};
    Ref<Image> _light;
    Ref<Animator> _animator;
    Ref<Text> _fromText;
    Ref<Text> _toText;
    Ref<RankItem> _rankItem;
    Ref<Text> _ratingText;
    Ref<Group> animRankNameField;
    Ref<Group> animRankRatingField;
    Ref<RankUnlocks> _unlocks;
    /// What the new ranks paid, each hidden when it is nothing.
    Ref<Group> _grantField;
    Ref<Text> _grantCoins;
    Ref<Text> _grantGems;
    Ref<Text> _grantSkillPoints;
    float _fadeDuration = 0.8f;
};

}  // namespace Quorval
