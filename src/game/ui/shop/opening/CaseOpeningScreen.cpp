/*
 * Walks the player through `BoxOpenRewardList` one card at a time and ends with the whole haul.
 * `_step` drives it: Turning becomes Revealed by a tap or by the card's end event, a tap on
 * Revealed shows the next card or closes the chest, ClosingChest waits for the stage's
 * notification, and Summary leaves on a tap. The list is used up on the way, so the summary's
 * items are built from it before the first card is shown.
 */
#include "game/ui/shop/opening/CaseOpeningScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/cards/TankCardFace.h"

namespace Quorval {

namespace {

const Registered<CaseOpeningScreen> registered;

constexpr float ListItemFadeSeconds = 0.33f;
constexpr float ListItemGapSeconds = 0.1f;

}  // namespace

void CaseOpeningScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("tapArea", _tapArea);
    fields.Required("card", _card);
    fields.Required("cardsRotateAnimator", _cardsRotateAnimator);
    fields.Optional("cardsInfoShowDuration", _cardsInfoShowDuration);
    fields.Required("rewardsCount", _rewardsCount);
    fields.Required("rewardsCountHolder", _rewardsCountHolder);
    fields.Required("rewardTankList", _rewardTankList);
    fields.Required("rewardTankListContainer", _rewardTankListContainer);
    fields.Required("rewardItemPrefab", _rewardItemPrefab);
    fields.Required("rewardMoneyPrefabs", _rewardMoneyPrefabs);
}

void CaseOpeningScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    _tapArea->clicked.Connect(*this, &CaseOpeningScreen::OnCloseButtonClick);
    subscribe(NotificationType::CaseOpeningRewardCardAnimationEnd, &CaseOpeningScreen::OnRewardCardAnimationEnd);
    subscribe(NotificationType::CaseOpeningAnimationNextStepEnded,
              &CaseOpeningScreen::OnRewardCardAnimationNextStepEnd);
}

void CaseOpeningScreen::InitWithData(const Payload&) {
    std::vector<ItemData>& rewards = _playerDataService->BoxOpenRewardList;
    // Drops what cannot be drawn: cards whose tank is not found and currencies without a prefab.
    // This must run first, because the drawing code dereferences the same look-ups unchecked.
    std::erase_if(rewards, [this](const ItemData& reward) {
        if (reward.idItem > 0) return !TankOfCard(reward.idItem);
        if (_rewardMoneyPrefabs.contains(EnumName(reward.moneyType))) return false;
        Log::Warning("A chest holds the unknown currency {}", static_cast<int>(reward.moneyType));
        return true;
    });
    // Currencies, whose `idItem` is 0 or less, come before cards, and cards go by id: 12, 0, 5
    // becomes 0, 5, 12. Equal ids keep their order.
    std::ranges::stable_sort(rewards, {}, &ItemData::idItem);
    DrawRewardsList();
    _rewardTankList->SetActive(false);
    rewards.empty() ? CloseChest() : ShowNextCardAnimation();
}

void CaseOpeningScreen::DrawRewardsList() {
    _rewardTankListContainer->DestroyChildren();
    _itemsList.clear();
    for (const ItemData& reward : _playerDataService->BoxOpenRewardList) {
        Group& item = AddToRewardsList(reward).Add<Group>();
        item.alpha = 0;
        item.blocks = false;
        _itemsList.emplace_back(item);
    }
}

Object& CaseOpeningScreen::AddToRewardsList(const ItemData& reward) {
    if (reward.idItem <= 0) {
        Object& item =
            Instantiate(_rewardMoneyPrefabs.find(EnumName(reward.moneyType))->second, _rewardTankListContainer.Get());
        item.Require<MoneyListItem>().SetMoneyCount(reward.count, true);
        return item;
    }
    auto& card = Instantiate(_rewardItemPrefab, _rewardTankListContainer.Get()).Require<TanksListItem>();
    card.IsVersus = true;
    card.IsBoxReward = true;
    card.InitData(*TankOfCard(reward.idItem));
    card.SetOnlyView();
    card.HideLevelLabel();
    card.SetCardsCount(reward.count, true);
    return card.Self();
}

// Needs at least one reward in the list. The front one is erased only after `Show` has used the
// reference to it. The counter tells how many are left after this card: three rewards give 2, 1
// and 0, and at 0 it fades out.
void CaseOpeningScreen::ShowNextCardAnimation() {
    std::vector<ItemData>& rewards = _playerDataService->BoxOpenRewardList;
    Sounds::Play(Sounds::UICardFX);
    _card.Show(rewards.front());
    _step = Step::Turning;
    _cardsRotateAnimator->Trigger("rotate");

    rewards.erase(rewards.begin());
    _rewardsCount->Set(std::to_string(rewards.size()));
    if (rewards.empty()) _rewardsCountHolder->FadeTo(0, _cardsInfoShowDuration * 0.5f);
}

// Revealed is accepted too, since a tap that cuts the turn short has already set it. In the later
// steps a late event must not bring the panel back.
void CaseOpeningScreen::OnRewardCardAnimationEnd() {
    if (_step != Step::Turning && _step != Step::Revealed) return;
    _step = Step::Revealed;
    _card.ShowInfo(_cardsInfoShowDuration);
}

void CaseOpeningScreen::OnCloseButtonClick() {
    switch (_step) {
        case Step::Turning: _step = Step::Revealed; return _cardsRotateAnimator->Trigger("endRotate");
        case Step::Revealed:
            return _playerDataService->BoxOpenRewardList.empty() ? CloseChest() : ShowNextCardAnimation();
        case Step::ClosingChest: return;
        case Step::Summary:
            Sounds::Play(Sounds::UITap);
            dispatch(NotificationType::MainMenuReturnFromCaseOpening);
            return close(true);
    }
}

// Taps are ignored from here until the stage reports back through
// `OnRewardCardAnimationNextStepEnd`. This also runs without a card having been shown, when the
// list is empty from the start.
void CaseOpeningScreen::CloseChest() {
    _step = Step::ClosingChest;
    _card.HideInfo();
    _cardsRotateAnimator->Self().SetActive(false);
    dispatch(NotificationType::CaseOpeningAnimationNextStepStart);
    Sounds::Play(Sounds::MusicFXChestClose);
    _rewardsCountHolder->FadeTo(0, _cardsInfoShowDuration * 0.5f);
}

void CaseOpeningScreen::OnRewardCardAnimationNextStepEnd() {
    Sounds::Play(Sounds::MusicFXChestOpenShowCards);
    _step = Step::Summary;
    Run(ShowListItemsCo());
}

Routine CaseOpeningScreen::ShowListItemsCo() {
    _rewardTankList->SetActive(true);
    // The items overlap: with a gap of 0.1 s and a fade of 0.33 s, the third starts at about 0.2 s
    // and is done at about 0.53 s.
    for (const auto& item : _itemsList) {
        item->FadeTo(1, ListItemFadeSeconds);
        item->Self().SetLocalScale(Vec3{0.6f});
        Tweens::Scale(item->Self(), Vec3{1}, ListItemFadeSeconds).With(Ease::OutBack);
        co_await Seconds(ListItemGapSeconds);
    }
}

}  // namespace Quorval
