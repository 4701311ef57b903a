#pragma once

#include "game/framework/dialogs/BaseDialogController.h"

namespace QuorvalDI {

/// Covers the views while a battle or the lobby is on its way, and says so when there is no connection.
class LoadingScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    void SetDialogData() override;

    Ref<Object> noWiFi;
};

}  // namespace QuorvalDI
