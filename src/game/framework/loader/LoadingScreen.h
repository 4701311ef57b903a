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
    /// The words, which leave at once as the screen starts to fade, so that they never show through those of the view
    /// below: the fade is one of pictures.
    std::vector<Ref<Object>> words;
};

}  // namespace QuorvalDI
