#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Module.h"

namespace Engine {

/// What the machine's own interfaces say of the network; whether anything answers there is another matter.
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The desktop around the game: its browser, mail program, notifications and network.
class Desktop : public Module {
public:
    /// A program's name and its arguments. They never pass through a shell.
    using Command = std::vector<std::string>;

    Desktop();

    /// Opens an http, https or mailto address. False, with a line in the log, for any other or when nothing opens it.
    bool OpenUrl(const std::string& url);
    void Notify(const std::string& title, const std::string& message, const std::string& iconFile);

    // The two ways out of the process, which tests replace.
    std::function<bool(const Command&)> launch;
    std::function<Reachability()> reachability;

private:
    bool Spawn(Command command);
    void BeginFrame() override;

    /// Process ids of the helpers that have not ended yet.
    std::vector<int> helpers;
};

}  // namespace Engine
