/*
 * Builds a tile for each configured arena and records the tapped one as the selected level.
 * OnSelectLevel() stores the id before CloseDialog() announces the change, so a listener that
 * reads the selection finds the new one. The back button closes the screen without storing or
 * announcing anything.
 */
#include "game/ui/battle/prebattle/ChooseLevelScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/battle/ArenaItem.h"

namespace Quorval {
namespace {

const Registered<ChooseLevelScreen> registered;

}  // namespace

void ChooseLevelScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("arenaTemplate", _arenaTemplate);
    fields.Required("arenasContainer", _arenasContainer);
    fields.Required("arenas", _arenas);
    fields.Required("backButton", _backButton);
}

void ChooseLevelScreen::SetButtonListeners() {
    OnTap(_backButton, &ChooseLevelScreen::OnBackButtonClick);
    for (const int id : _arenas) {
        const ItemRecord* arena = ArenaItem(id);
        // An id without an arena record gets no tile.
        if (!arena) continue;
        Object& tile = Instantiate(_arenaTemplate, _arenasContainer.Get());
        tile.SetName(arena->code);
        tile.Find("Picture")->Require<Image>().LoadPicture("Arenas/" + arena->code);
        tile.Find("Name")->Require<Text>().SetKey(arena->name);
        // Set only here: a tap closes the screen, so the mark never has to move.
        tile.Find("Selected")->SetActive(id == _playerDataService->SelectedIdLevel());
        OnTap(tile.Require<Button>(), [this, id] { OnSelectLevel(id); });
    }
}

void ChooseLevelScreen::OnSelectLevel(int level) {
    _playerDataService->SetSelectedIdLevel(level);
    CloseDialog();
}

void ChooseLevelScreen::CloseDialog() {
    dispatch(NotificationType::ChangedSelectedLevelId);
    close();
}

}  // namespace Quorval
