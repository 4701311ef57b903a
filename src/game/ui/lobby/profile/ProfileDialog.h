#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {

class IPlayerDataService;
class TanksListItem;

/// The player's rank, records, collection and recent tanks, and the way to a new name.
class ProfileDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    /// Once the cards in the layout have been created too.
    void OnStart() override { Init(); }
    void Init();
    void ShowCollection();
    void ShowBattleTanks();
    void OnChangeNameClick();
    void OnNameChanged();

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<Button> _changeNameButton;
    Ref<Image> _expBar;
    Ref<Text> _playerLevelText;
    Ref<Text> _playerExpText;
    Ref<Text> _playerNameText;
    Ref<RankItem> _rankItem;
    Ref<Text> _ratingText;
    Ref<Text> _bestRatingText;
    Ref<Text> _winsCountText;
    Ref<Text> _tanksDestroyedCountText;
    Ref<Text> _bestLeaderboardPlaceText;
    Ref<Text> _collectionPower;
    Ref<TanksListItem> _powerfullTank;
    Asset<Template> _cardTemplate;
    Ref<Object> _tankListContainer;
    Ref<Object> _noBattlesNotice;
};

}  // namespace Quorval
