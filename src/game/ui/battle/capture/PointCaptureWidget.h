#pragma once

#include <vector>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"

namespace Engine {
class SoundSource;
}

namespace QuorvalDI {
class ISoundService;
}

namespace Quorval {

class CapturePoint;
class ILocaleService;
class IPlayerDataService;
class KillMessagesListItem;
class PlayerAnimatedNotification;
class PointCaptureElement;
class RankItem;
class SideScore;
struct GameSettings;

/// The panel of the capture race: both scores, each point's state, the banners and the kill feed. It also puts a
/// marker over every point. A tap opens the players' table.
class PointCaptureWidget : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowRanks();
    void OnWidgetClick();
    void OnAttachIndicator(const Behaviour& trigger, CapturePoint& point, std::string label);
    void OnEachPointProgressChange(const Payload& payload);
    void OnPlayerScoreUpdate(std::vector<int> bySide);
    void ShowWinner(Color color);
    void RestartBlinkSound();
    void StopBlinkSound();
    void OnPlayerCaptureThePoint();
    Routine AnnounceKillPoints(Payload kill);
    void OnPlayerDestroyEnemyTankAnimationEnd(const Payload& kill);
    void OnKillMessage(int killerId, int victimId);
    void OnKillSeriesMessage(int playerId, int count);

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ISoundService> _soundService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<GameSettings> _gameSettings{this};

    Ref<Button> _button;
    Ref<SideScore> ourScore;
    Ref<SideScore> enemyScore;
    Ref<Image> BGWinImage;
    Ref<Group> BGWinCanvasGroup;
    Color ourWinColor;
    Color enemyWinColor;
    /// By the points' index.
    std::vector<Ref<PointCaptureElement>> pointCaptureElements;
    Ref<PlayerAnimatedNotification> PlayerCaptureNotification;
    Ref<PlayerAnimatedNotification> PlayerDestroyEnemyNotification;
    Ref<Text> ourPlayerName;
    Ref<RankItem> playerRankItem;
    Ref<RankItem> enemyRankItem;
    Color _alliasColor;
    Color _enemyColor;
    Asset<Template> _indicatorTemplate;
    Ref<Object> _indicatorsLayer;
    /// Where a point's marker goes while the player stands on that point.
    Ref<Object> _indicatorFixPosition;
    // The feed is the game screen's.
    Ref<Object> _killMessagesList;
    Ref<KillMessagesListItem> _killMessageTemplate;

    std::vector<int> _playersScore;
    Ref<SoundSource> _blinkSoundSource;
};

}  // namespace Quorval
