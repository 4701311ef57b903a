/*
 * Dresses one large card for a reward, as a tank or as a currency, and sets its back and glow to
 * match. `Show` starts with the side panel hidden, and `ShowInfo` fades it in later, going by the
 * `_isCard` that `Show` left. A tank takes its back and glow from its rarity, while a currency
 * borrows a rarity for its back and gets its glow from the theme.
 */
#include "game/ui/shop/opening/RewardCard.h"

#include "engine/canvas/Theme.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/cards/TankCardFace.h"

namespace Quorval {

namespace {

/// The back that a currency's card has.
ItemRarity RarityOf(MoneyType money) {
    switch (money) {
        case MoneyType::Gems: return ItemRarity::Epic;
        case MoneyType::Keys: return ItemRarity::Rare;
        default: return ItemRarity::Common;
    }
}

}  // namespace

void RewardCard::Describe(Fields& fields) {
    fields.Required("tankFace", _currentTankCard);
    fields.Required("moneyFaces", _moneyFaces);
    fields.Required("cardShirt", _cardShirt);
    fields.Required("cardShirts", _cardShirts);
    fields.Required("lights", _lights);
    fields.Required("cardsInfo", _cardsInfo);
    fields.Required("tankName", _tankName);
    fields.Required("tankRarity", _tankRarity);
    fields.Required("tankLevel", _tankLevel);
    fields.Required("tankCardsAmount", _tankCardsAmount);
    fields.Required("newTankLabel", _newTankLabel);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressBarUpgradeAnim", _progressBarUpgradeAnim);
}

void RewardCard::Show(const ItemData& reward) {
    HideInfo();
    _isCard = reward.idItem > 0;
    SetShown(_currentTankCard, _isCard);
    const std::string_view currency = _isCard ? "" : EnumName(reward.moneyType);
    for (const auto& [name, face] : _moneyFaces) {
        SetShown(face, name == currency);
        face->SetMoneyCount(reward.count, true);
    }
    if (_isCard) return ShowTank(*TankOfCard(reward.idItem), reward.count);

    // `SetRarity` also colours the lights, so the currency's own colour has to be set after it.
    SetRarity(RarityOf(reward.moneyType));
    SetLight(Theme::Current().ColorNamed(Utf8::ToLower(currency)));
}

// A call during a running fade does not restart it.
void RewardCard::ShowInfo(float seconds) {
    if (_isCard && !_infoFade.IsActive()) _infoFade = _cardsInfo->FadeTo(1, seconds);
}

// The fade is killed first, or it would go on raising the alpha that is set to 0 here.
void RewardCard::HideInfo() {
    _infoFade.Kill();
    _cardsInfo->alpha = 0;
}

void RewardCard::ShowTank(const TankRecord& tank, int count) {
    _tankName->Set(Utf8::ToUpper(tank.tankName));
    _tankCardsAmount->Set(Format("x{0}", count));
    SetShown(_newTankLabel, std::ranges::count(App::Get<IPlayerDataService>().BoxOpenNewTanksList, tank.id) > 0);
    SetRarity(RarityOf(tank).value_or(ItemRarity::Common));
    ShowProgress(tank);

    _currentTankCard->IsBoxReward = true;
    _currentTankCard->InitData(tank);
    _currentTankCard->SetOnlyView();
    if (TankLevel::ToCollectFor(tank)) _currentTankCard->ShowProgressBar();
    _currentTankCard->HideLevelLabel();
    _currentTankCard->SetCardsCount(count, true);
}

// With 30 cards held of 50, a tank not yet owned reads 20 still to collect, and 60 of 50 reads 0
// rather than -10. An owned tank reads its level instead, and the upgrade effect appears once the
// cards held reach those needed. Without a goal both counts are 0, and the bar and the effect are
// hidden.
void RewardCard::ShowProgress(const TankRecord& tank) {
    const ILocaleService& locale = App::Get<ILocaleService>();
    const auto current = TankLevel::Current(tank);
    const auto goal = TankLevel::ToCollectFor(tank);
    const int held = goal ? goal->CardsHeld() : 0;
    const int needed = goal ? goal->item->cardCost : 0;
    const bool owned = current && current->IsOwned();

    _progressBar->Set(held, needed);
    SetShown(_progressBar, goal.has_value());
    SetShown(_progressBarUpgradeAnim, owned && goal && held >= needed);
    _tankLevel->Set(owned ? Utf8::ToUpper(Format(locale.GetString("ids_level_x"), current->Number()))
                          : Format(locale.GetString("ids_collect_nn_cards"), std::max(0, needed - held)));
}

// The rarity is the index into the four backs, so a value outside 0 to 3 makes `at` throw. The
// lights copy the colour of the rarity text, so `ShowRarityName` comes before them.
void RewardCard::SetRarity(ItemRarity rarity) {
    ShowRarityName(*_tankRarity, rarity);
    _cardShirt->SetPicture(_cardShirts.at(static_cast<std::size_t>(rarity)));
    SetLight(_tankRarity->color);
}

// Each light keeps its own alpha.
void RewardCard::SetLight(Color color) {
    for (const auto& light : _lights) light->color = {color.r, color.g, color.b, light->color.a};
}

}  // namespace Quorval
