#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Module.h"

namespace Engine {

struct LocalNotification {
    /// UTC.
    DateTime due;
    std::string title;
    std::string message;
    Color iconColor;
};

/// Reminders that are kept in the data folder and shown through the desktop when they fall due while the game runs.
class LocalNotifications : public Module {
public:
    /// Those that fell due while the game was closed are dropped: the player is back already.
    LocalNotifications();

    /// Replaces the one with the same id.
    void Schedule(int id, LocalNotification notification);
    void Cancel(int id);
    void CancelAll();

    const std::map<int, LocalNotification>& Pending() const { return pending; }

private:
    void BeginFrame() override;
    void Show(int id, const LocalNotification& notification) const;
    void Save() const;

    std::filesystem::path folder;
    std::map<int, LocalNotification> pending;
};

}  // namespace Engine
