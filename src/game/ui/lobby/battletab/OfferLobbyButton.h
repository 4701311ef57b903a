#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The battle tab's icon of a special offer. It counts down the offer's time and leaves when that is up.
class OfferLobbyButton : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const OfferInfo& offer);

private:
    void OnCreate() override;
    void OnOfferLobbyButtonClick();
    Routine CountDown();

    Ref<Button> _button;
    Ref<Text> _timerText;

    OfferInfo _offerInfo;
};

}  // namespace Quorval
