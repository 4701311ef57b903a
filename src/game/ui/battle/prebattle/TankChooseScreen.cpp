/*
 * Offers the player's tanks as a row of cards, strongest first, and publishes the chosen one as
 * the CurrentTank property of the local network player. The cards are built in onAppInitialized;
 * OnUpdate then counts the waiting time down and picks for the player when it ends. A press on a
 * card ends in OnTankItemClick, which fades the other cards and starts a delayed routine. The
 * screen closes as soon as CurrentTank is above zero, whoever set it.
 */
#include "game/ui/battle/prebattle/TankChooseScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/network/Network.h"
#include "game/framework/utility/URandom.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/shared/cards/TanksListItem.h"

namespace Quorval {
namespace {

const Registered<TankChooseScreen> registered;

constexpr float FadeSeconds = 0.5f;

}  // namespace

void TankChooseScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("cardTemplate", _cardTemplate);
    fields.Required("tanksContainer", _tanksContainer);
    fields.Required("tanksContainerScrollRect", _tanksContainerScrollRect);
    fields.Required("timer", _timer);
    fields.Required("timeToText", _timeToText);
    fields.Required("crewsLeft", _crewsLeft);
    fields.Optional("firstWaitingTime", firstWaitingTime);
}

void TankChooseScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    const auto mode = gameService->GetGameMode();
    const auto info = mode ? mode->OurGameInfo() : nullptr;
    // Without a mode or a record of the player there are no lives to show, so no card is built and
    // the screen closes.
    if (!info) {
        // The dialog service is still in the middle of opening this view.
        After(0, [this] { close(true); });
        if (mode) mode->ReSendReady();
        return;
    }
    _tanksContainer->DestroyChildren();
    _crewsLeft->Set(std::to_string(info->lifeCount - info->deathCount));
    for (const TankUpgradeRecord* upgrade : Candidates()) AddCard(*upgrade, info->IsTankAlive(upgrade->id));
    Run(ScrollToStart());
}

std::vector<const TankUpgradeRecord*> TankChooseScreen::Candidates() const {
    const TankUpgradeTable& table = DBManager::tankUpgradeTable();
    std::vector<const TankUpgradeRecord*> upgrades;
    for (const int id : table.GetAllUserTankUpgrades(_tutorialService->IsFirstTutorialBattle())) {
        if (const TankUpgradeRecord* upgrade = table.GetRecordById(id)) upgrades.push_back(upgrade);
    }
    std::ranges::stable_sort(upgrades, std::greater{}, [this](const TankUpgradeRecord* upgrade) {
        return _dbDataService->GetTankPower(*upgrade, *_dbDataService->GetWeaponRecordByUpgradeId(upgrade->id),
                                            *_dbDataService->GetTankRecordByUpgradeId(upgrade->id));
    });
    return upgrades;
}

// A destroyed tank still gets a card, but grey and without OnItemClick. ChooseAtRandom relies on
// that empty callback to pass over it.
void TankChooseScreen::AddCard(const TankUpgradeRecord& upgrade, bool alive) {
    auto& card = Instantiate(_cardTemplate, _tanksContainer.Get()).Require<TanksListItem>();
    card.InitData(*_dbDataService->GetTankRecordByUpgradeId(upgrade.id));
    card.SetOnlyView();
    card.button().interactable = alive;
    card.SetDestroyed(!alive);
    if (alive) {
        card.OnItemClick = [this](const TankRecord& tank, bool) { OnTankItemClick(tank); };
    } else {
        card.SetGreyscale();
    }
    _itemsList.emplace_back(card);
}

Routine TankChooseScreen::ScrollToStart() {
    co_await NextFrame();
    _tanksContainerScrollRect->SetHorizontalPosition(0);
}

void TankChooseScreen::OnUpdate() {
    if (firstWaitingTime > 0) {
        firstWaitingTime -= Clock::UnscaledDelta();
        _timer->Set(Format("{0:0}", firstWaitingTime));
        // The time is now zero or less, so this block is not entered again and the pick is made
        // once.
        if (firstWaitingTime <= 0) ChooseAtRandom();
    }
    _timer->color.a = _timeToText->color.a = firstWaitingTime > 0 ? 1 : 0;
    if (Use<Network>().LocalPlayer().properties.Get<int>(PlayerKey::CurrentTank, 0) > 0) close();
}

// Starts at a random card and walks round the list until one can be chosen. With 4 cards and first
// = 2 the order is 2, 3, 0, 1. If no tank is alive, nothing is picked.
void TankChooseScreen::ChooseAtRandom() {
    const int count = static_cast<int>(_itemsList.size());
    for (int i = 0, first = URandom::core().Range(0, count); i < count; ++i) {
        TanksListItem& card = *_itemsList[(first + i) % count];
        if (card.OnItemClick) return card.OnButtonClick();
    }
}

void TankChooseScreen::OnTankItemClick(const TankRecord& tankRecord) {
    // Guards against a second pick, such as the timer running out while the cards still fade.
    if (std::exchange(_clicked, true)) return;
    Sounds::Play(Sounds::UITap);
    for (const Ref<TanksListItem>& card : _itemsList) {
        card->button().interactable = false;
        // Cards are told apart by the address of their record, so the caller must pass the card's
        // own record and not a copy.
        if (card->TankRecord() != &tankRecord) card->Self().Require<Group>().FadeTo(0.1f, FadeSeconds);
    }
    const int idTankUpgrade = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tankRecord.id)->id;
    UserDBManager::userPreferredTank().ApplyTank(idTankUpgrade);
    // Run by the app and not by this screen, so the choice is still sent if the screen is gone by
    // then.
    App::Instance->Run(SelectTankWithDelay(this, idTankUpgrade, FadeSeconds));
}

Routine TankChooseScreen::SelectTankWithDelay(Ref<TankChooseScreen> screen, int idTankUpgrade, float delay) {
    // 0.5 + 0.1 = 0.6 s, a little longer than the fade.
    co_await Seconds(delay + 0.1f);
    Use<Network>().SetPlayerProperties({{PlayerKey::CurrentTank, idTankUpgrade}});
    if (screen) screen->close(true);
}

}  // namespace Quorval
