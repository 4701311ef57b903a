#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Net {
struct Player;
}

namespace Quorval {

class IAnalyticsService;
class IPlayerDataService;
class ITutorialService;
class RankItem;

/// Covers the loading of an arena: its picture, and the player against the first other player in the room.
class VersusScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    /// One of the two contestants.
    struct Side {
        void Describe(Fields& fields);
        void Show(int rank, int rating) const;
        void ShowReady(const Net::Player& player) const;

        Ref<RankItem> rankItem;
        Ref<Text> ratingText;
        Ref<Group> waitingState;
        Ref<Group> readyState;
    };

    void onAppInitialized() override;
    void OnUpdate() override;
    void ShowContestants();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<IAnalyticsService> _analyticsService{this};

    Ref<Text> _mapName;
    Ref<Image> _bgImage;
    Ref<Text> _youName;
    Ref<Text> _playerLevel;
    Side _player;
    Side _enemy;
    Ref<Object> _toturialHider;
};

}  // namespace Quorval
