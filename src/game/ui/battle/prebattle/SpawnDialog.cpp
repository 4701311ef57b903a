/*
 * Shows the arena's spawn points as buttons on a small map until a shared countdown ends. The
 * start time is a room property, so each client derives the time left from the network clock and
 * does not count by itself. A tap only sends a request; the slot changes hands on screen when the
 * answer or a player update arrives. Two coroutines run side by side: CountDown() ends in
 * CloseWindow(), which settles the team and the match phase, while HideOnceTheBattleBegins() may
 * fade the dialog out sooner.
 */
#include "game/ui/battle/prebattle/SpawnDialog.h"

#include "engine/canvas/Group.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/mode/SpawnPoints.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/ui/battle/ArenaItem.h"
#include "game/ui/battle/prebattle/SpawnPointButton.h"

namespace Quorval {
namespace {

constexpr float HideSeconds = 0.3f;

const Registered<SpawnDialog> registered;

PlayerGameInfoPtr OwnInfo(const Ref<BaseGameMode>& mode) {
    return mode ? mode->OurGameInfo() : nullptr;
}

/// Bots and players who left give their slots up.
bool IsHeldByAPlayer(const BaseGameMode& mode, int slot) {
    return mode.GetTeamMemberCount(slot) > 0 && std::ranges::any_of(mode.playerGameInfos, [slot](const auto& info) {
               return info->team == slot && Use<Network>().FindPlayer(info->id);
           });
}

}  // namespace

void SpawnDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("buttonTemplate", buttonTemplate);
    fields.Required("spawnPointsContainer", spawnPointsContainer);
    fields.Required("mapImage", mapImage);
    fields.Required("counterField", counterField);
    fields.Required("messageField", messageField);
    fields.Required("timerText", timerText);
    fields.Required("timerImage", timerImage);
    fields.Optional("timeToStart", timeToStart);
    fields.Optional("pointOffset", pointOffset);
    fields.Optional("pointScale", pointScale);
}

void SpawnDialog::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    messageField->Set("");
    if (const ItemRecord* arena = RoomArenaItem()) mapImage->LoadPicture("Arenas/" + arena->code + "/MiniMap");
    if (const auto mode = gameService->GetGameMode()) CreatePoints(*mode);
    StartCountdown();
    subscribe(NotificationType::GetTeamFromMasterClient, &SpawnDialog::OnGetTeamFromMasterClient);
    subscribe(NotificationType::PlayerGameInfoUpdate, &SpawnDialog::RefreshPoints);
    // Needs the buttons from CreatePoints(), since it sets their status by index.
    RefreshPoints();
    Run(CountDown());
    Run(HideOnceTheBattleBegins());
}

void SpawnDialog::OnDestroy() {
    endBlockingOperation();  // A request may still be waiting for its answer.
    BaseDialogController::OnDestroy();
}

double SpawnDialog::SpawnDialogTime() {
    return Use<Network>().CurrentRoom().properties.Get<double>(RoomKey::SpawnDialogTime, 0);
}

void SpawnDialog::StartCountdown() {
    Network& network = Use<Network>();
    // Only the master writes the start, so that the whole room counts from one time.
    if (network.IsMaster()) network.SetRoomProperties({{RoomKey::SpawnDialogTime, network.Time()}});
}

void SpawnDialog::CreatePoints(const BaseGameMode& mode) {
    for (const Object* group : mode.rootSpawnPoints->Self().Children()) {
        const Vec3 place = group->LocalPosition();
        Object& object = Instantiate(buttonTemplate, spawnPointsContainer.Get());
        // The arena's x and z become the map's x and y, and the height is dropped. With the
        // default scale and offset, (10, 20) lands at (11 + 288, 22 - 90) = (299, -68).
        object.SetLocalPosition({Vec2{place.x, place.z} * pointScale + pointOffset, 0});
        auto& button = object.Require<SpawnPointButton>();
        // The size before the insertion is the new button's slot, so slot numbers follow the order
        // of the groups and match the indices in spawnPoints.
        button.Init(*this, static_cast<int>(spawnPoints.size()), [this](int slot) { OnSpawnPointButtonClick(slot); });
        spawnPoints.emplace_back(button);
    }
}

void SpawnDialog::RefreshPoints() {
    const auto mode = gameService->GetGameMode();
    if (!mode) return;
    counterField->Set(
        Format(_localeService->GetString("ids_ready_n_n"), mode->GetPlayerCountWithTeam(), spawnPoints.size()));
    for (int slot = 0; slot < std::ssize(spawnPoints); ++slot) {
        if (IsHeldByAPlayer(*mode, slot)) {
            spawnPoints[slot]->SetBusyStatus();
        } else {
            spawnPoints[slot]->SetFreeStatus();
        }
    }
    // Has to come last, because the loop has just marked our own slot as busy or free.
    if (const auto own = OwnInfo(mode)) ShowOwnSlot(own->team);
}

void SpawnDialog::ShowOwnSlot(int slot) {
    // Turns away a player without a team as well as a slot without a button; _playerTeam then
    // keeps its last valid value.
    if (slot < 0 || slot >= std::ssize(spawnPoints)) return;
    _playerTeam = slot;
    messageField->Set(Format(_localeService->GetString("ids_you_team_now_is_n"), slot));
    spawnPoints[slot]->SetYouStatus();
}

void SpawnDialog::OnSpawnPointButtonClick(int index) {
    const auto own = OwnInfo(gameService->GetGameMode());
    if (!own || own->team == index) return;
    Sounds::Play(Sounds::UITap);
    // Lasts until OnGetTeamFromMasterClient() brings a slot, or until the dialog is destroyed.
    startBlockingOperation();
    dispatch(NotificationType::TryGetTeamFromMasterClient, index);
}

void SpawnDialog::OnGetTeamFromMasterClient(std::optional<int> slot) {
    // A notification without a slot is not an answer, so the block stays in place.
    if (!slot) return;
    endBlockingOperation();
    // A negative slot is a refusal. ShowOwnSlot() ignores it, so this message and the earlier
    // choice both stand.
    if (*slot < 0) messageField->SetKey("ids_cannot_change_team");
    ShowOwnSlot(*slot);
}

Routine SpawnDialog::CountDown() {
    while (SpawnDialogTime() <= 0) {
        co_await NextFrame();
        // The master may have left without starting it, and this client have taken over.
        if (SpawnDialogTime() <= 0) StartCountdown();
    }
    // The timer is updated before the first test as well, since currentTime starts at 0 and would
    // end the loop at once.
    for (UpdateTimer(); currentTime > 0; UpdateTimer()) co_await NextFrame();
    co_await CloseWindow();
}

/// The battle may begin, and bring the tank and its screen, before the dialog's time is up or the master has heard of
/// it. Meanwhile it only waits, unseen.
Routine SpawnDialog::HideOnceTheBattleBegins() {
    co_await Until([this] {
        const auto match = gameService->GetGameController();
        return match && match->phase >= GamePhase::Playing;
    });
    FadeOut();
}

Tween SpawnDialog::FadeOut() {
    // Both coroutines may ask for the fade. The first call starts it and a later one gets the same
    // tween, to wait for its end and not begin again.
    if (!std::exchange(_fadingOut, true)) _fadeOut = group().FadeTo(0, HideSeconds);
    return _fadeOut;
}

void SpawnDialog::UpdateTimer() {
    // With a start at network time 100 and 20 seconds to go, time 107 gives 20 - 107 + 100 = 13
    // left. The result can fall below zero, hence the clamping for the text and the image.
    currentTime = static_cast<float>(timeToStart - Use<Network>().Time() + SpawnDialogTime());
    timerText->Set(std::to_string(RoundToInt(std::max(currentTime, 0.f))));
    timerImage->fillAmount = Clamp01(currentTime / static_cast<float>(timeToStart));
}

Routine SpawnDialog::CloseWindow() {
    // Still -1 if no valid slot was ever shown as ours, in which case there is no team to set.
    if (const auto mode = gameService->GetGameMode(); mode && _playerTeam < 0) {
        mode->ReSendReady();
    } else if (mode) {
        mode->SetOurTeam(_playerTeam);
    }
    const auto match = gameService->GetGameController();
    while (match && match->phase < GamePhase::Playing) {
        // Asked again in each pass, so that a client that becomes master during the wait can still
        // start the match. The others just wait for the phase to change.
        if (Use<Network>().IsMaster()) {
            match->SetGamePhase(GamePhase::Playing);
            co_await Seconds(1);
        }
        co_await NextFrame();
    }
    // The dialog has faded out of the battle's way, or does so now; its closing animation would start again from full
    // view.
    co_await FadeOut();
    close(true);
}

}  // namespace Quorval
