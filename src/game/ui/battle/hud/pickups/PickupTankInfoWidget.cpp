/*
 * Draws an offered tank on a card and passes the player's acceptance on. Init() stores the id, the
 * callback and the payload, then fills the card from the tank's current upgrade record; a later
 * tap on the button answers with what was stored. The player's own tank is read during Init(), so
 * a change of tank shows up in the comparison only at the next call.
 */
#include "game/ui/battle/hud/pickups/PickupTankInfoWidget.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/shared/cards/TankLevel.h"

namespace Quorval {

namespace {

const Registered<PickupTankInfoWidget> registered;

// Indexed by rarity like the two colour lists, so all three have to keep the order of the enum.
constexpr std::array RarityKeys{"ids_common", "ids_uncommon", "ids_rare", "ids_epic"};

// An empty result means that there is nothing to compare with, and ShowFigures() then hands the
// figures no value of ours.
std::optional<TankLevel> OurTankLevel() {
    const PlayerGameInfoPtr info = LocalPlayer::GameInfo();
    return TankLevel::Of(info ? DBManager::tankUpgradeTable().GetRecordById(info->idTankUpgradeCurrent) : nullptr);
}

}  // namespace

void PickupTankInfoWidget::Figure::Describe(Fields& fields) {
    fields.Required("value", value);
    fields.Required("up", up);
    fields.Required("down", down);
}

void PickupTankInfoWidget::Figure::Show(float offered, std::optional<float> ours) const {
    value->Set(Format("{0:0}", offered));
    // With nothing to compare to, only the number is written and both marks stay as they are.
    if (!ours) return;
    // Both marks are set each time, so none is left over from an earlier offer: 130 against 120
    // leaves only `up`, and equal values turn both off.
    up->SetActive(offered > *ours);
    down->SetActive(offered < *ours);
}

void PickupTankInfoWidget::Describe(Fields& fields) {
    fields.Required("backGroundRarityColors", _backGroundRarityColors);
    fields.Required("textRarityColors", _textRarityColors);
    fields.Required("tankRarityText", _tankRarityText);
    fields.Required("tankNameText", _tankNameText);
    fields.Required("tankUpgradeLevelText", _tankUpgradeLevelText);
    fields.Required("tankTypeObjects", _tankTypeObjects);
    fields.Required("tankImage", _tankImage);
    fields.Required("tankBackgroundImage", _tankBackgroundImage);
    fields.Required("power", _power);
    fields.Required("damage", _damage);
    fields.Required("rateOfFire", _rateOfFire);
    fields.Required("hitPoints", _hitPoints);
    fields.Required("speed", _speed);
    fields.Required("getTankButton", _getTankButton);
    fields.Required("tankNotFound", _tankNotFound);
}

void PickupTankInfoWidget::onAppInitialized() {
    _getTankButton->clicked.Connect(*this, &PickupTankInfoWidget::OnGetClicked);
}

void PickupTankInfoWidget::Init(int idTank, AlertCloseParamHandler closeDelegate, Payload payload) {
    _idTank = idTank;
    CloseDelegate = std::move(closeDelegate);
    _payload = std::move(payload);
    const auto offered = TankLevel::Of(DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(idTank));
    if (!offered) return;
    ShowCard(*offered);
    ShowFigures(*offered);
    _getTankButton->Self().SetActive(offered->IsOwned());
    _tankNotFound->SetActive(!offered->IsOwned());
}

void PickupTankInfoWidget::ShowCard(const TankLevel& offered) {
    // A tank without a rarity is drawn as common. The lookups below use at(), so a list that is
    // too short throws instead of being read past its end.
    const auto rarity = static_cast<std::size_t>(RarityOf(*offered.tank).value_or(ItemRarity::Common));
    _tankBackgroundImage->color = _backGroundRarityColors.at(rarity);
    _tankRarityText->color = _textRarityColors.at(rarity);
    _tankRarityText->SetKey(RarityKeys.at(rarity));
    _tankNameText->Set(offered.tank->tankName);
    _tankUpgradeLevelText->Set(std::to_string(offered.Number()));
    _tankImage->SetPicture(TankPortrait(*offered.tank));
    for (std::size_t i = 0; i < _tankTypeObjects.size(); ++i) {
        _tankTypeObjects[i]->SetActive(i == static_cast<std::size_t>(offered.tank->idTankType));
    }
}

void PickupTankInfoWidget::ShowFigures(const TankLevel& offered) {
    const std::optional<TankLevel> ours = OurTankLevel();
    // Applies one reader to both tanks, so that a figure cannot compare two different quantities.
    // The cast gives Show() a float whatever type the reader returns.
    const auto show = [&](const Figure& figure, auto read) {
        const auto valueOf = [&](const TankLevel& level) { return static_cast<float>(read(level)); };
        figure.Show(valueOf(offered), ours ? std::optional{valueOf(*ours)} : std::nullopt);
    };
    show(_power, [](const TankLevel& level) { return level.Power(); });
    show(_damage, [](const TankLevel& level) { return level.weapon->damage; });
    show(_rateOfFire, [](const TankLevel& level) { return level.weapon->GetRateOfFire(); });
    show(_hitPoints, [](const TankLevel& level) { return level.upgrade->hitPoints; });
    show(_speed, [](const TankLevel& level) { return level.upgrade->speed; });
}

void PickupTankInfoWidget::OnGetClicked() {
    // A tap that arrives once the card is hidden must not answer the offer a second time.
    if (!Self().IsActive()) return;
    // A copy, since the answer may bring a new offer.
    if (const AlertCloseParamHandler answer = CloseDelegate) answer(AlertCloseResult::Positive, _payload, _idTank);
    Self().SetActive(false);
    dispatch(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{});
}

}  // namespace Quorval
