#pragma once

#include <deque>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class ILocaleService;
class ITutorialService;
class UniversalNotification;
struct GameSettings;

/// The game screen's announcements: the warm-up's countdown, the start of the battle, the skull for a kill, and the
/// queue of one-line news.
class BattleAnnouncer : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void CheckGamePhase(GamePhase phase);

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    void OnUniversalNotification(std::optional<std::string> text, std::optional<Color> color);
    void OnEnemyTankDestroyed(int team, int upgradeId, std::optional<bool> destroyedByUs);
    Routine FlashSkull();
    Routine CountDown();
    Routine ShowBattleBanner();

    Inject<GameSettings> _gameSettings{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<ILocaleService> _localeService{this};

    Asset<Template> _notificationTemplate;
    Ref<Group> _waitingTextCanvasGroup;
    Ref<Text> _waitingText;
    Ref<Group> _battleTextCanvasGroup;
    float _battleTextShowTime = 2;
    float _battleTextHideDuration = 0.5f;
    Ref<Image> SkullIcon;

    Ref<UniversalNotification> _universalNotification;
    /// Each in its colour tag.
    std::deque<std::string> _notifications;
    RoutineHandle _countdown;
};

}  // namespace Quorval
