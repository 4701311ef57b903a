#include "game/framework/dialogs/DialogsRemover.h"

#include "engine/scene/Fields.h"
#include "game/framework/dialogs/Dialogs.h"

namespace QuorvalDI {
namespace {
const Registered<DialogsRemover> registered;
}

void DialogsRemover::onAppInitialized() {
    subscribe(NotificationType::ShowDialog, &DialogsRemover::Remember);
    subscribe(NotificationType::CloseAllDialogsInMainMenu, [this] {
        CloseAllExcept({ViewName::MainMenuPanel, ViewName::TopPanel, ViewName::LoadingScreen});
    });
    // The result screen ends the match: what the battle had open (options, spawn choice, an alert) goes with it.
    subscribe(NotificationType::ShowGameResult, [this] {
        CloseAllExcept({ViewName::ResultScreen, ViewName::LoadingScreen});
    });
}

void DialogsRemover::OnDestroy() {
    DIBehaviour::OnDestroy();
    CloseAllExcept({ViewName::LoadingScreen});
}

void DialogsRemover::Remember(const ShowDialogNotificationParams& shown) {
    if (!HasOption(shown.Options, DialogCreationOptions::DontRemoveOnSceneChange)) {
        _openedDialogs.push_back(shown.ViewName);
    }
}

void DialogsRemover::CloseAllExcept(std::initializer_list<ViewName> kept) const {
    // On a copy, since a view may open another as it closes.
    for (const ViewName view : std::vector(_openedDialogs)) {
        if (std::ranges::find(kept, view) == kept.end()) Dialogs::Close(view, true);
    }
}

}  // namespace QuorvalDI
