#pragma once

#include <optional>

#include "engine/canvas/Text.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

/// A dialog whose data is an `OfferInfo`. It counts down the offer's time and closes when that is over.
class BaseOfferScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) final;

protected:
    virtual void ShowOffer() = 0;

    std::optional<OfferInfo> _offerInfo;

private:
    void onClosedInternal() override;

    Ref<Text> _timerText;
};

}  // namespace Quorval
