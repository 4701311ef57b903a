/*
 * Packs the arguments of a call into a parameter struct and sends it through `App::Notify` under
 * the matching type. No view is opened or closed here; that is up to the subscribers.
 */
#include "game/framework/dialogs/Dialogs.h"

#include "game/framework/core/App.h"

namespace QuorvalDI {
namespace {

Payload BlockingPayload(std::string description) {
    // Without a description the payload is empty, so a handler cannot count on finding the struct
    // in it.
    return description.empty() ? Payload{} : Payload{UIBlockingNotificationParams{std::move(description)}};
}

}  // namespace

void Dialogs::Show(ViewName view, DialogCreationOptions options, Payload data) {
    App::Notify(NotificationType::ShowDialog, ShowDialogNotificationParams{view, options, std::move(data)});
}

void Dialogs::Close(ViewName view, bool instant) {
    App::Notify(NotificationType::CloseDialog, CloseDialogNotificationParams{view, instant});
}

void Dialogs::Alert(ShowAlertNotificationParams alert) {
    App::Notify(NotificationType::ShowAlert, std::move(alert));
}

void Dialogs::StartBlocking(std::string description) {
    App::Notify(NotificationType::UIBlockingOperationStart, BlockingPayload(std::move(description)));
}

void Dialogs::EndBlocking(std::string description) {
    App::Notify(NotificationType::UIBlockingOperationEnd, BlockingPayload(std::move(description)));
}

}  // namespace QuorvalDI
