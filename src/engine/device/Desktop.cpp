/*
 * Reaches the desktop by starting helper programs and judges the network from the interface list.
 * OpenUrl and Notify go through the replaceable `launch`, which by default is Spawn; Spawn records
 * each child, and BeginFrame collects those that have ended and reports failures.
 */
#include "engine/device/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

Reachability ReadInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry may come without an address, and an interface is listed once for each address
        // it has.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!connected || (family != AF_INET && family != AF_INET6)) continue;
        // Linux names mobile broadband interfaces with this prefix, such as wwan0.
        const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
        // Relies on the order of Reachability's values, where a local network outranks carrier
        // data.
        best = std::max(best, modem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    return best;
}

}  // namespace

Desktop::Desktop()
    : launch(
          [this](const Command& command, std::function<void()> failed) { return Spawn(command, std::move(failed)); }),
      reachability(ReadInterfaces) {}

bool Desktop::OpenUrl(const std::string& url, std::function<void()> failed) {
    // Given anything else, the opener would open local files or take the text for an option.
    const bool opened = (IsWebAddress(url) || url.starts_with("mailto:")) && launch({"xdg-open", url}, failed);
    if (opened) return true;
    if (!IsWebAddress(url) && !url.starts_with("mailto:"))
        Log::Warning("Only web and mail addresses are opened, not \"{}\"", url);
    if (failed) failed();
    return false;
}

void Desktop::Notify(const std::string& title, const std::string& message, const std::string& iconFile) {
    // The "--" ends the options, so a title that begins with a dash is still shown as text.
    launch({"notify-send", "--icon", iconFile, "--", title, message}, {});
}

bool Desktop::Spawn(Command command, std::function<void()> failed) {
    std::vector<char*> arguments;
    // posix_spawnp wants writable strings. These pointers lead into `command`, which must stay
    // unchanged until the call returns.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not keep its sockets or the lock on its data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes every descriptor from 3 upwards in the child and leaves the three standard streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t helper = 0;
    const int error = posix_spawnp(&helper, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // posix_spawnp returns the error number itself instead of setting errno.
    if (error != 0) {
        Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
        return false;
    }
    helpers.push_back({helper, std::move(failed)});
    return true;
}

void Desktop::BeginFrame() {
    // Taken out first, since a failure's handler may open another address.
    std::vector<std::function<void()>> failures;
    std::erase_if(helpers, [&](Helper& helper) {
        int status = 0;
        // WNOHANG keeps the frame from waiting: 0 means still running. An ended child is reaped
        // here, and a failed wait counts as a failed helper.
        const pid_t ended = waitpid(helper.pid, &status, WNOHANG);
        if (ended == 0) return false;
        const bool succeeded = ended == helper.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded && helper.failed) failures.push_back(std::move(helper.failed));
        return true;
    });
    for (const auto& failed : failures) failed();
}

}  // namespace Engine
