#pragma once

#include <vector>

#include "game/framework/Namespaces.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

/// Asks for one to five stars. Four or five lead on to the game's store page.
class RateUsDialog : public BaseDialogController {
public:
    // Preferences: the stars that were given, and to which version.
    static constexpr char KeyRate[] = "KeyRate";
    static constexpr char KeyApp[] = "AppVersion";

    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void StarClick(int stars);
    void Rate();

    std::vector<Ref<Button>> _starButtons;
    std::vector<Ref<Object>> _goldStars;
    Ref<Button> _rateButton;

    /// 0 until the player has chosen.
    int _selectedStar = 0;
};

}  // namespace Quorval
