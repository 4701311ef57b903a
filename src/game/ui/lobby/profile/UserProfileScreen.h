#pragma once

#include <functional>

#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class ILocaleService;

/// Sets the progress on this device beside that of the cloud profile, and closes only once one has been chosen.
/// Its opening data is a `UserProfileScreenVO`.
class UserProfileScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    /// One of the two progresses.
    struct Side {
        void Describe(Fields& fields);

        Ref<Text> name;
        Ref<Text> level;
        Ref<Text> rating;
        Ref<Text> coins;
        Ref<Text> gems;
        Ref<Button> button;
    };

    void OnLateUpdate() override;
    void Confirm(const std::function<void()>& choice);

    Inject<ILocaleService> _localeService{this};
    Side _device;
    Side _cloud;
};

}  // namespace Quorval
