/*
 * Keeps scheduled notifications in memory and in a JSON file, so that they survive a restart. Each
 * change rewrites the whole file, and the constructor reads it back. BeginFrame shows what has
 * come due through Desktop, so nothing appears while the program is not running.
 */
#include "engine/device/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr char PendingFile[] = "pending.json";

void Write(const std::filesystem::path& file, std::string_view bytes) {
    try {
        Files::WriteAtomically(file, bytes);
    } catch (const std::exception& error) {
        // A failed write costs only a log line: the notification stays in memory and the frame
        // goes on.
        Log::Warning("Cannot keep a notification: {}", error.what());
    }
}

}  // namespace

LocalNotifications::LocalNotifications() : folder(Runtime::Options().dataFolder / "notifications") {
    const auto text = Files::Read(folder / PendingFile);
    if (!text) return;
    try {
        for (const Json& row : Json::Parse(*text, PendingFile).Items()) {
            const DateTime due{row["due"].Integer()};
            // What came due while the program was not running is dropped instead of shown late.
            if (due <= Clock::UtcNow()) continue;
            const Color color = Color::Parse(row["color"].String()).value_or(Color{});
            pending[row["id"].Int()] = {due, row["title"].String(), row["message"].String(), color};
        }
    } catch (const ContentError& error) {
        // Rows read before the damaged one stay pending.
        Log::Warning("Ignoring damaged notifications: {}", error.what());
    }
}

void LocalNotifications::Schedule(int id, LocalNotification notification) {
    // An id that is already pending has its notification replaced.
    pending[id] = std::move(notification);
    Save();
}

void LocalNotifications::Cancel(int id) {
    if (pending.erase(id) > 0) Save();
}

void LocalNotifications::CancelAll() {
    if (pending.empty()) return;
    pending.clear();
    Save();
}

void LocalNotifications::BeginFrame() {
    const auto shown = std::erase_if(pending, [this](const auto& entry) {
        if (entry.second.due > Clock::UtcNow()) return false;
        // Shown before it is erased, since the entry's text is needed for the call. The file is
        // then saved once for all that were shown.
        Show(entry.first, entry.second);
        return true;
    });
    if (shown > 0) Save();
}

void LocalNotifications::Show(int id, const LocalNotification& notification) const {
    constexpr char Bell[] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"><path fill="#{}" )"
        R"(d="M24 5c8 0 13 6 13 14v9l5 8H6l5-8v-9c0-8 5-14 13-14zM18 39h12a6 6 0 0 1-12 0z"/></svg>)";
    const std::filesystem::path icon = folder / fmt::format("icon{}.svg", id);
    // The fill takes six hex digits after its '#', so anything beyond them is cut off.
    Write(icon, fmt::format(fmt::runtime(Bell), notification.iconColor.Hex().substr(0, 6)));
    // The helper is given an absolute path, which does not depend on a working directory or pass
    // for the name of a themed icon.
    Use<Desktop>().Notify(notification.title, notification.message, std::filesystem::absolute(icon));
}

void LocalNotifications::Save() const {
    auto rows = nlohmann::json::array();
    for (const auto& [id, notification] : pending) {
        // The keys and the '#' before the color have to match what the constructor reads.
        rows.push_back({{"id", id},
                        {"due", notification.due.ticks},
                        {"title", notification.title},
                        {"message", notification.message},
                        {"color", "#" + notification.iconColor.Hex()}});
    }
    Write(folder / PendingFile, rows.dump(2));
}

}  // namespace Engine
