#pragma once

#include "game/framework/dialogs/DialogNotifications.h"

/// Sends the dialog notifications, from anywhere.
namespace QuorvalDI::Dialogs {

/// `data` reaches the new view's `InitWithData`.
void Show(ViewName view, DialogCreationOptions options = DialogCreationOptions::None, Payload data = {});
void Close(ViewName view, bool instant = false);
void Alert(ShowAlertNotificationParams alert);

/// Input is blocked until every start has had its end.
void StartBlocking(std::string description = {});
void EndBlocking(std::string description = {});

}  // namespace QuorvalDI::Dialogs
