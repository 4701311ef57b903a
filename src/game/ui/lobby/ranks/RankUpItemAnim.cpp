/*
 * Plays the rank-up sequence, paced by notifications from the animation clip. ShowRankUp sets the
 * opening state and triggers the clip; the clip's first event swaps the badge in ShowNewRank, and
 * its end event starts the fades in ShowUnlocks. When those finish, the granted resources fly off
 * and RankUpAnimationEnd is sent. The old rank and the grant are read from the player data service
 * at each step, so they must stay unchanged until the end.
 */
#include "game/ui/lobby/ranks/RankUpItemAnim.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<RankUpItemAnim> registered;
}

void RankUpItemAnim::Describe(Fields& fields) {
    fields.Required("light", _light);
    fields.Required("animator", _animator);
    fields.Required("fromText", _fromText);
    fields.Required("toText", _toText);
    fields.Required("rankItem", _rankItem);
    fields.Required("ratingText", _ratingText);
    fields.Required("nameField", animRankNameField);
    fields.Required("ratingField", animRankRatingField);
    fields.Required("unlocks", _unlocks);
    fields.Required("grantField", _grantField);
    fields.Required("grantCoins", _grantCoins);
    fields.Required("grantGems", _grantGems);
    fields.Required("grantSkillPoints", _grantSkillPoints);
    fields.Optional("fadeDuration", _fadeDuration);
}

void RankUpItemAnim::onAppInitialized() {
    subscribe(NotificationType::ShowNextRankInRankUpAnimation, &RankUpItemAnim::ShowNewRank);
    subscribe(NotificationType::RankUpAnimationPreEnd, &RankUpItemAnim::ShowUnlocks);
}

void RankUpItemAnim::ShowRankUp() {
    const int oldRank = _playerDataService->OldRank;
    const int rank = _playerDataService->Rank();
    _light->color = Ranks::ColorOf(rank - 1);
    _animator->Trigger("play");
    // These groups start out transparent, so the new rank's rating can be filled in now without
    // showing before ShowUnlocks fades it in.
    _unlocks->Fader().alpha = animRankNameField->alpha = animRankRatingField->alpha = 0;
    _fromText->Set(Ranks::Title(oldRank));
    _toText->Set(Ranks::Title(rank));
    _rankItem->SetRank(oldRank);
    _ratingText->Set(std::to_string(Ranks::SpanOf(rank).from));
    ShowGrant();
}

void RankUpItemAnim::ShowGrant() {
    const RankGrant& grant = _playerDataService->RankUpGrant;
    _grantField->alpha = 0;
    // The first entry spells out its type, from which the list's element type is deduced; the
    // others can then be plain braces.
    for (const auto& [text, amount] :
         {std::pair{_grantCoins, grant.coins}, {_grantGems, grant.gems}, {_grantSkillPoints, grant.skillPoints}}) {
        text->Set(Format("+{0}", amount));
        // The parent is switched, so whatever else sits beside the number goes with it. A grant of
        // 50 coins and no gems shows "+50" and hides the gems entry.
        text->Self().Parent()->SetActive(amount > 0);
    }
}

void RankUpItemAnim::FlyGrant() const {
    const RankGrant& grant = _playerDataService->RankUpGrant;
    for (const auto& [type, text, amount] : {std::tuple{NotificationType::StartFlyCoins, _grantCoins, grant.coins},
                                             {NotificationType::StartFlyGems, _grantGems, grant.gems},
                                             {NotificationType::StartFlySP, _grantSkillPoints, grant.skillPoints}}) {
        // Each flight starts from the entry that ShowGrant filled, and zero amounts send nothing.
        if (amount > 0) dispatch(type, FlyResourcesVO{.StartPosition = text->Self().Parent(), .Count = amount});
    }
}

void RankUpItemAnim::ShowNewRank() {
    _light->color = Ranks::ColorOf(_playerDataService->Rank());
    _rankItem->SetRank(_playerDataService->Rank());
}

void RankUpItemAnim::ShowUnlocks() {
    // The cards are built while their group is still transparent, then faded in.
    _unlocks->Show(_playerDataService->Rank());
    _unlocks->Fader().FadeTo(1, _fadeDuration);
    animRankNameField->FadeTo(1, _fadeDuration);
    _grantField->FadeTo(1, _fadeDuration);
    // All four fades start together and last equally long, so the end of this one stands for all.
    // The grant is sent off before the closing notification, so listeners to that one hear of the
    // flights first.
    animRankRatingField->FadeTo(1, _fadeDuration).OnComplete([this] {
        FlyGrant();
        dispatch(NotificationType::RankUpAnimationEnd);
    });
}

}  // namespace Quorval
