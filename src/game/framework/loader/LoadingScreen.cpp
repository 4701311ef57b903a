/*
 * Checks the connection when the dialog's data is set, and arranges for the words to vanish as
 * closing begins.
 */
#include "game/framework/loader/LoadingScreen.h"

#include "engine/scene/Fields.h"
#include "game/framework/network/Network.h"

namespace QuorvalDI {
namespace {
const Registered<LoadingScreen> registered;
}

void LoadingScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("noWiFi", noWiFi);
    fields.Optional("words", words);
}

void LoadingScreen::SetDialogData() {
    noWiFi->SetActive(!Use<Network>().IsConnected());
    onClosingBegin.Connect(*this, [this](IDialogController&) {
        for (const Ref<Object>& word : words) {
            // The field is optional and an entry may be empty, so each is tested.
            if (word) word->SetActive(false);
        }
    });
}

}  // namespace QuorvalDI
