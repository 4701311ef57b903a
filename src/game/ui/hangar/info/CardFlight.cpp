/*
 * Plays the flight of bought cards as one timed sequence. Play blocks input, Scatter creates the
 * cards around the starting widget, and the Fly routine sends them one by one into the progress
 * bar, shows the upgrade effect and calls back. OnDisable clears up when the sequence is cut
 * short.
 */
#include "game/ui/hangar/info/CardFlight.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/Widget.h"
#include "engine/scene/Fields.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/IDialogsService.h"
#include "game/framework/utility/URandom.h"
#include "game/ui/shared/cards/TankItemPurchaseItem.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {

const Registered<CardFlight> registered;

constexpr float FadeInSeconds = 0.5f;
constexpr float HoverSeconds = 1;

Vec3 CentreOf(const Object& widget) {
    return {widget.Require<Widget>().ScreenRect().Centre(), 0};
}

}  // namespace

void CardFlight::Describe(Fields& fields) {
    fields.Required("cardTemplate", _cardTemplate);
    fields.Required("progressBar", _progressBar);
    fields.Required("updateEffect", _updateEffect);
    fields.Optional("maxCardsCount", _maxCardsCount);
    fields.Optional("flyCardScale", _flyCardScale);
    fields.Optional("preFlyDuration", _preFlyDuration);
    fields.Optional("preFlyRadius", _preFlyRadius);
    fields.Optional("cardsFlyAnimationDuration", _cardsFlyAnimationDuration);
    fields.Optional("flyPause", _flyPause);
    fields.Optional("updateAnimationDuration", _updateAnimationDuration);
}

void CardFlight::Play(int cardId, int amount, const Object& from, std::function<void()> landed) {
    _block.Start();
    Scatter(cardId, amount, CentreOf(from));
    Run(Fly(std::move(landed)));
}

void CardFlight::Scatter(int cardId, int amount, Vec3 start) {
    Object* const layer = App::Get<IDialogsService>().getTopDialogsRootTransform();
    // The cards hang on the top dialog layer instead of this object, so they are not removed along
    // with it; OnDisable has to destroy them.
    _tankItemPurchaseItems.clear();
    // Buying 40 cards with the default limit of 15 sends 15, so the bar's count rises by 15 here
    // and not by 40.
    for (int i = 0; i < std::min(_maxCardsCount, amount); ++i) {
        Object& card = Instantiate(_cardTemplate, {.parent = layer, .position = start});
        card.SetLocalScale(Vec3{_flyCardScale});
        auto& item = card.Require<TankItemPurchaseItem>();
        item.InitFromCardId(cardId, amount);
        item.HideCountText();
        Group& group = item.ItemCanvasGroup();
        group.alpha = 0;
        group.FadeTo(1, FadeInSeconds);
        Tweens::Move(card, start + Vec3{URandom::visual().insideUnitCircle() * _preFlyRadius, 0}, _preFlyDuration);
        _tankItemPurchaseItems.emplace_back(card);
    }
}

Routine CardFlight::Fly(std::function<void()> landed) {
    // The default scatter and the fade-in each take half a second, so the cards have come to rest
    // before they leave.
    co_await Seconds(HoverSeconds);
    SetShown(_progressBar, true);
    // A panel may make room for the bar only now.
    if (Widget* panel = Self().Get<Widget>()) panel->Arrange();
    // Measured only after the bar is shown and the panel arranged, because the layout may move it.
    const Vec3 end = CentreOf(_progressBar->Self());
    // The loop pauses between cards while walking the list, so the list must not be refilled until
    // the routine is past it.
    for (const Ref<Object>& card : _tankItemPurchaseItems) {
        card->Require<TankItemPurchaseItem>()
            .StartFly(end, _cardsFlyAnimationDuration, true)
            .OnComplete(*this, [this, card] {
                _progressBar->SetCount(_progressBar->Count() + 1);
                card->Destroy();
            });
        co_await Seconds(_flyPause);
    }
    // The last card has only just set off. By default 15 cards leave over 0.7 seconds, and the
    // last needs another 0.5 to arrive.
    co_await Seconds(_cardsFlyAnimationDuration);

    _progressBar->SetArrowVisible(false);
    SetShown(_updateEffect, true);
    Sounds::Play(Sounds::UITankLevelup);
    co_await Seconds(_updateAnimationDuration);
    SetShown(_updateEffect, false);
    landed();
    _block.End();
}

void CardFlight::OnDisable() {
    for (const Ref<Object>& card : _tankItemPurchaseItems) {
        // Cards that landed are already destroyed, yet their references remain in the list, hence
        // the test.
        if (card) card->Destroy();
    }
    _block.End();
}

}  // namespace Quorval
