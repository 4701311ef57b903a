/*
 * Builds the strip of levels, scrolls it to the player's own and keeps its size and arrows in step
 * with the screen. onAppInitialized creates the rows and connects the scroll signal; from then on
 * ShowArrows follows the scrolling, while OnUpdate fits the strip's scale to the height of the
 * view.
 */
#include "game/ui/lobby/levels/LevelsScreen.h"

#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/Stack.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/dialogs/TallScreen.h"
#include "game/ui/lobby/levels/LevelListItem.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {

const Registered<LevelsScreen> registered;

constexpr int SeasonDays = 60;
/// How far the strip grows on a screen taller than wide ones.
constexpr float LargestStripScale = 1.4f;

}  // namespace

void LevelsScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("scrollView", _scrollView);
    fields.Required("levelsContainer", levelsContainer);
    fields.Required("levelTemplate", _levelTemplate);
    fields.Required("levelItem", _levelItem);
    fields.Required("leftArrow", _leftArrow);
    fields.Required("rightArrow", _rightArrow);
    fields.Required("seasonText", _seasonText);
}

void LevelsScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    dispatch(NotificationType::SwitchToLevels);

    const int playerLevel = _playerDataService->PlayerLevel();
    _levelItem->SetLevel(playerLevel);
    // Level 0 gets no row and the count itself is not reached: with a count of 10 the rows are 1
    // to 9.
    for (int level = 1; level < Ranks::Count(); ++level) {
        Object& item = Instantiate(_levelTemplate, levelsContainer.Get());
        item.Require<LevelListItem>().Init(level, level == playerLevel);
        if (level == playerLevel) Run(CenterOn(Widget::Of(item)));
    }

    _scrollView->changed.Connect(*this, &LevelsScreen::ShowArrows);
    ShowArrows(Vec2(0));
    _localeService->AddLoacalizedFieldAction(
        *_seasonText, [&locale = *_localeService] { return Format(locale.GetString("ids_season_ends"), SeasonDays); });
}

/// On a screen such as 4:3 the strip would float in a band of its own height again; there it grows to use the room,
/// which also gives its small texts more pixels.
void LevelsScreen::OnUpdate() {
    const float room = _scrollView->GetWidget().Size().y;
    const float natural = levelsContainer->Require<Row>().ContentHeight(0);
    const float scale = GrowthToFill(room, 0, natural, LargestStripScale);
    // The same sizes give the same scale, so an exact comparison is enough to skip frames without
    // a change.
    if (scale == levelsContainer->LocalScale().x) return;
    // Scaling changes the width of the content, so the relative position is read before and put
    // back after.
    const float position = _scrollView->HorizontalPosition();
    levelsContainer->SetLocalScale({scale, scale, 1});
    _scrollView->SetHorizontalPosition(position);
}

void LevelsScreen::ShowArrows(Vec2 position) {
    // With a count of 10 the margin is 0.05: the left arrow shows above 0.05 and the right one
    // below 0.95.
    const float margin = 0.5f / static_cast<float>(Ranks::Count());
    _leftArrow->SetActive(position.x > margin);
    _rightArrow->SetActive(position.x < 1 - margin);
}

Routine LevelsScreen::CenterOn(Ref<Widget> item) {
    // The routine is started while later rows are still to be made; a frame later the strip is
    // complete.
    co_await NextFrame();
    _scrollView->CentreOn(*item);
}

}  // namespace Quorval
