#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/widgets/PriceItem.h"

namespace Quorval {

struct ChestRecord;

enum class BoxItemState {
    /// The slot is empty.
    None,
    /// A chest waits, and its unlocking has not begun.
    Closed,
    Opening,
    /// The chest is ready.
    Open,
};

/// One of the four chest slots on the battle tab.
class LobbyBoxItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows that chest, or an empty slot for 0, with the timer of slot `Index`.
    void SetChest(int chestId);
    int ChestId() const;
    BoxItemState State() const { return _state; }
    /// Where a won chest flies to.
    Image& CaseImage() const { return *_caseImage; }

    int Index = 0;

private:
    void onAppInitialized() override;
    void SetState(BoxItemState state);
    void ShowCaptions();
    Routine RunTimer();
    void UpdateTimer();
    void UpdateOpenNowPrice();

    void OnItemClick();
    void OpenChest();
    void OnDecreaseChestTimeButtonClick();

    Ref<Button> _button;
    Ref<Text> _caseSlotText;
    Ref<Object> _content;
    Ref<Image> _caseImage;
    Ref<Text> _upperText;
    Ref<Text> _bottomText;
    Ref<Object> _hoverTimer;
    Ref<Object> _hoverOpen;
    Ref<Object> _timer;
    Ref<Text> _timeText;
    Ref<PriceItem> _priceItem;
    Ref<Button> _videoButton;

    const ChestRecord* _chestRecord = nullptr;
    BoxItemState _state = BoxItemState::None;
    RoutineHandle _timerRoutine;
};

}  // namespace Quorval
