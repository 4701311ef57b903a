#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IPlayerDataService;

/// Lets the player pick the arena for the next battle.
class ChooseLevelScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    /// `level` is the id of an arena record.
    void OnSelectLevel(int level);
    void OnBackButtonClick() { close(); }
    void CloseDialog();

private:
    void SetButtonListeners() override;

    Inject<IPlayerDataService> _playerDataService{this};

    /// Holds a "Picture", a "Name" and a "Selected" mark.
    Asset<Template> _arenaTemplate;
    Ref<Object> _arenasContainer;
    std::vector<int> _arenas;
    Ref<Button> _backButton;
};

}  // namespace Quorval
