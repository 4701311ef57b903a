/*
 * InitWithData reads the tank's current level as the new one and the level before it as the old
 * one, so the purchase must be complete before the dialog opens. The card counter starts full, and
 * named messages start its countdown and the level-up sound during the presentation. The continue
 * button first cuts the presentation short; once nothing plays, it announces the rewards and
 * closes.
 */
#include "game/ui/hangar/info/TankUpgradeDialog.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "game/framework/audio/IMusicService.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

namespace {

const Registered<TankUpgradeDialog> registered;

// The countdown takes this long whether it runs from 10 cards or from 500.
constexpr float CountDownSeconds = 1.2f;

}  // namespace

void TankUpgradeDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("oldLevelText", _oldLevelText);
    fields.Required("newLevelText", _newLevelText);
    fields.Required("cardsCountText", _cardsCountText);
    fields.Required("cardsFill", _cardsFill);
    fields.Required("tankImage", _tankImage);
    fields.Required("rows", _rows);
    _rewardTexts.Describe(fields);
    fields.Required("presentation", _presentation);
    fields.Required("continueButton", _continueButton);
}

void TankUpgradeDialog::SetButtonListeners() {
    OnTap(_continueButton, &TankUpgradeDialog::OnCloseButtonClick);
}

void TankUpgradeDialog::InitWithData(const Payload& data) {
    const auto* tank = data.Get<const TankRecord*>();
    const std::optional<TankLevel> level = tank ? TankLevel::Current(*tank) : std::nullopt;
    // Without a tank or a level the dialog closes before the jingle starts.
    if (!level) return close(true);
    const std::optional<TankLevel> previous = TankLevel::Previous(*tank);

    Sounds::PlayJingle(Sounds::MusicFXTankUpgrade);
    _titleText->Set(Worded("ids_n_upgraded", Utf8::ToUpper(tank->tankName)));
    _newLevelText->Set(Worded("ids_level_x", level->Number()));
    // With no level before it, both texts show the same number and the rows below give plain
    // figures instead of gains.
    _oldLevelText->Set(Worded("ids_level_x", previous.value_or(*level).Number()));
    _tankImage->SetPicture(TankPortrait(*tank));
    ShowGrowingFigures(_rows, previous.value_or(*level), previous ? level : std::nullopt, &TankLevel::Power);
    // Kept for OnCloseButtonClick, which needs the amounts again.
    _tankUpgradeRewardRecord = level->Reward();
    _rewardTexts.Show(_tankUpgradeRewardRecord);
    _maxCardsCount = level->item->cardCost;
    SetCardsCount(_maxCardsCount);
}

void TankUpgradeDialog::OnMessage(std::string_view name) {
    // The names have to match the senders' spelling exactly; other messages are ignored.
    if (name == "StartCardsCountDown") StartCardsCountDown();
    if (name == "PlayUITankLevelupSound") Sounds::Play(Sounds::UITankLevelup);
}

void TankUpgradeDialog::StartCardsCountDown() {
    _counterTween =
        Tweens::Count(*this, _maxCardsCount, 0, CountDownSeconds, [this](int count) { SetCardsCount(count); });
}

void TankUpgradeDialog::SetCardsCount(int count) {
    _cardsCountText->Set(Format("{0}/{1}", count, _maxCardsCount));
    // The divisor is at least 1, so a level that costs no cards gives 0 / 1 and an empty bar. With
    // 20 of 50 left the fill is 0.4.
    _cardsFill->fillAmount = static_cast<float>(count) / static_cast<float>(std::max(_maxCardsCount, 1));
}

void TankUpgradeDialog::OnCloseButtonClick() {
    // A second tap during closing would send the rewards flying again.
    if (IsClosing()) return;
    if (_presentation->IsPlaying()) {
        // The tween goes first, or its next step would write over the 0 set below.
        _counterTween.Kill();
        SetCardsCount(0);
        _presentation->Play("TankUpgradeScreenEnd");
        return;
    }
    const TankUpgradeRewardRecord* reward = _tankUpgradeRewardRecord;
    dispatch(NotificationType::UpdateHangarItems);
    // These counts are for the flights on screen and grant nothing. A missing reward sends 0.
    dispatch(NotificationType::StartFlySP, FlyResourcesVO{.Count = reward ? reward->addSkillPoints : 0});
    dispatch(NotificationType::StartFlyXP, FlyResourcesVO{.Count = reward ? reward->addExp : 0});
    close();
}

void TankUpgradeDialog::onClosedInternal() {
    BaseDialogController::onClosedInternal();
    dispatch(NotificationType::ShowNextStepMainMenuTutorial);
}

// Stopping the music here, not in the button handler, covers each way the dialog can go.
void TankUpgradeDialog::OnDestroy() {
    // The services are already gone when the game is quit with the dialog open.
    if (auto* music = App::getInjectionBinding<IMusicService>()) music->StopMusic(false);
    BaseDialogController::OnDestroy();
}

}  // namespace Quorval
