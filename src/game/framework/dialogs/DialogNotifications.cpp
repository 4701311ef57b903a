/*
 * Puts an alert's parameters into one line of text. The delegate and the payload show only whether
 * they are set, and the two alignments are left out.
 */
#include "game/framework/dialogs/DialogNotifications.h"

#include <fmt/core.h>

#include "engine/core/EnumName.h"

namespace QuorvalDI {

std::string ShowAlertNotificationParams::ToString() const {
    return fmt::format(
        "[ShowAlertNotificationParams: AlertType={0}, CloseDelegate={1}, Payload={2}, Title={3}, Body={4}, "
        "PositiveButtonText={5}, NegativeButtonText={6}]",
        EnumName(AlertType), CloseDelegate ? "set" : "", Payload.Empty() ? "" : "set", Title, Body, PositiveButtonText,
        NegativeButtonText);
}

}  // namespace QuorvalDI
