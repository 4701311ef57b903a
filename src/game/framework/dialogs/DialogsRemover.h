#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/framework/dialogs/DialogNotifications.h"

namespace QuorvalDI {

/// Makes views leave with the scene in which they were opened, and an arena's leave as its match ends. The lobby and
/// every arena hold one.
class DialogsRemover : public DIBehaviour {
private:
    /// Ahead of the behaviours that open a view as they are created.
    int Order() const override { return -100; }
    void onAppInitialized() override;
    void OnDestroy() override;

    void Remember(const ShowDialogNotificationParams& shown);
    void CloseAllExcept(std::initializer_list<ViewName> kept) const;

    std::vector<ViewName> _openedDialogs;
};

}  // namespace QuorvalDI
