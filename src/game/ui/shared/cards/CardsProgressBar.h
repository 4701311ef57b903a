#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The cards held against the cards needed. A full bar changes its look and shows an arrow.
class CardsProgressBar : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int Count() const { return _count; }
    void SetCount(int count);
    int MaxCount() const { return _maxCount; }
    void SetMaxCount(int maxCount);
    void Set(int count, int maxCount);
    bool IsFull() const { return _count >= _maxCount; }
    /// Until the next change of a count.
    void SetArrowVisible(bool visible);
    /// The look of cards that go towards unlocking a tank, until the next change of a count.
    void SetSpecialFBSprite();

private:
    int _count = 0;
    int _maxCount = 10;
    Ref<Text> _countText;
    Ref<Image> _fillImage;
    Asset<Picture> _normalFGSprite;
    Asset<Picture> _fullFGSprite;
    Asset<Picture> _specialFGSprite;
    Ref<Object> _arrowSprite;
};

}  // namespace Quorval
