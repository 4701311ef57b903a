/*
 * Draws a count against a maximum as text, fill, picture and arrow. Both single setters pass
 * through Set with the other stored value, so all four parts are refreshed together.
 */
#include "game/ui/shared/cards/CardsProgressBar.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

const Registered<CardsProgressBar> cardsProgressBarType;

void CardsProgressBar::Describe(Fields& fields) {
    fields.Optional("countText", _countText);
    fields.Required("fillImage", _fillImage);
    fields.Required("normalSprite", _normalFGSprite);
    fields.Required("fullSprite", _fullFGSprite);
    fields.Optional("specialSprite", _specialFGSprite);
    fields.Optional("arrow", _arrowSprite);
}

void CardsProgressBar::SetCount(int count) {
    Set(count, _maxCount);
}

void CardsProgressBar::SetMaxCount(int maxCount) {
    Set(_count, maxCount);
}

void CardsProgressBar::Set(int count, int maxCount) {
    _count = count;
    _maxCount = maxCount;
    if (_countText) _countText->Set(Format("{0}/{1}", count, maxCount));
    // 3 of 10 fills 0.3, and 12 of 10 counts as full and fills 1. A maximum of 0 is full from a
    // count of 0 on; the lower bound of 1 keeps a negative count from dividing by zero.
    _fillImage->fillAmount = IsFull() ? 1 : static_cast<float>(count) / static_cast<float>(std::max(maxCount, 1));
    // Replaces the special picture too, so SetSpecialFBSprite has to be called after the counts
    // are set.
    _fillImage->SetPicture(IsFull() ? _fullFGSprite : _normalFGSprite);
    SetArrowVisible(IsFull());
}

void CardsProgressBar::SetArrowVisible(bool visible) {
    SetShown(_arrowSprite, visible);
}

void CardsProgressBar::SetSpecialFBSprite() {
    if (_specialFGSprite) _fillImage->SetPicture(_specialFGSprite);
}

}  // namespace Quorval
