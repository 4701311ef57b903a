#pragma once

#include <functional>
#include <string>

#include "engine/canvas/Anchor.h"
#include "engine/scene/WhileAlive.h"
#include "game/framework/dialogs/DialogCreationOptions.h"
#include "game/framework/dialogs/ViewName.h"
#include "game/framework/notifications/Payload.h"

namespace QuorvalDI {

enum class AlertDialogType {
    Ok,
    YesNo,
    /// A spinner in place of buttons; only code can close it.
    None,
};

enum class AlertCloseResult { Positive, Negative };

using AlertCloseHandler = std::function<void(AlertCloseResult, const Payload&)>;
using AlertCloseParamHandler = std::function<void(AlertCloseResult, const Payload&, int)>;

struct ShowDialogNotificationParams {
    QuorvalDI::ViewName ViewName{};
    DialogCreationOptions Options = DialogCreationOptions::None;
    /// Handed to the new view's `InitWithData`.
    Payload Data;
};

/// Closes the newest view of that name.
struct CloseDialogNotificationParams {
    QuorvalDI::ViewName ViewName{};
    bool Instant = false;
};

/// An alert. Its texts are already localised.
struct ShowAlertNotificationParams {
    std::string ToString() const;

    AlertDialogType AlertType = AlertDialogType::Ok;
    /// Called once when the player answers. An alert can outlive its sender, so wrap it in `WhileAlive`.
    AlertCloseHandler CloseDelegate;
    /// Handed back to `CloseDelegate`. For `ShowNotEnoughCoins`, the number of missing coins.
    QuorvalDI::Payload Payload;
    std::string Title;
    Anchor TitleAlignment = Anchor::Center;
    std::string Body;
    Anchor BodyAlignment = Anchor::Center;
    /// Also the text of an `Ok` alert's one button.
    std::string PositiveButtonText;
    std::string NegativeButtonText;
};

struct UIBlockingNotificationParams {
    /// For the log.
    std::string OperationDesctiption;
};

/// Shows or hides the offer to swap tanks at a pickup.
struct ShowPickupTankInfoNotificationParams {
    bool isOpen = false;
    int idTank = 0;
    int idTank2 = 0;
    /// Receives the answer, `payload` and the tank's id.
    AlertCloseParamHandler CloseDelegate;
    /// The tank that touched the pickup.
    Payload payload;
};

}  // namespace QuorvalDI
