#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "net/rooms/client/RoomListener.h"

namespace Quorval {

class BaseGameMode;
class ILocaleService;
class SpawnPointButton;

/// Lets the player pick a spawn slot (a "team" to the game mode) during a countdown that the whole room shares.
/// At its end the master's dialog starts the match.
class SpawnDialog : public BaseDialogController, public Net::RoomListener {
public:
    void Describe(Fields& fields) override;

    float SecondsLeft() const { return currentTime; }
    void OnSpawnPointButtonClick(int index);

private:
    void onAppInitialized() override;
    void OnDestroy() override;
    void OnPlayerLeft(const Net::Player&) override { RefreshPoints(); }

    /// The network time at which the master's dialog opened; 0 until then.
    static double SpawnDialogTime();
    static void StartCountdown();
    void CreatePoints(const BaseGameMode& mode);
    void RefreshPoints();
    void ShowOwnSlot(int slot);
    void OnGetTeamFromMasterClient(std::optional<int> slot);
    Routine CountDown();
    void UpdateTimer();
    Routine HideOnceTheBattleBegins();
    Tween FadeOut();
    Routine CloseWindow();

    Inject<ILocaleService> _localeService{this};

    Asset<Template> buttonTemplate;
    Ref<Object> spawnPointsContainer;
    Ref<Image> mapImage;
    Ref<Text> counterField;
    Ref<Text> messageField;
    Ref<Text> timerText;
    Ref<Image> timerImage;
    int timeToStart = 20;
    /// From metres in the arena to the map.
    Vec2 pointOffset{288, -90};
    float pointScale = 1.1f;

    float currentTime = 0;
    int _playerTeam = -1;
    /// By slot.
    std::vector<Ref<SpawnPointButton>> spawnPoints;
    bool _fadingOut = false;
    Tween _fadeOut;
};

}  // namespace Quorval
