/*
 * Gives a spawn slot three looks, free, the player's own and taken, and passes presses on by slot
 * number.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class SpawnDialog;

/// One spawn slot on the spawn dialog's map.
class SpawnPointButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Init(SpawnDialog& owner, int slot, std::function<void(int)> onClick);
    // Only the free status leaves the button clickable; the player's own slot cannot be pressed
    // again.
    void SetFreeStatus() { Show(freeColor, true, false); }
    void SetYouStatus() { Show(youColor, false, true); }
    void SetBusyStatus() { Show(busyColor, false, false); }
    void OnButtonClick();

private:
    void Show(Color color, bool free, bool ours);

    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Text> label;
    Ref<Object> youMark;
    Color freeColor;
    Color youColor{0, 1, 0};
    Color busyColor{1, 0, 0};

    // Set in Init and read at each press for the time left.
    Ref<SpawnDialog> spawnDialog;
    int Index = 0;
    std::function<void(int)> OnPointClick;
};

}  // namespace Quorval
