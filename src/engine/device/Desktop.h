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
    /// The opener may only find out later that no program takes the address: then `failed` is called, on a later
    /// frame. A false answer calls it at once.
    bool OpenUrl(const std::string& url, std::function<void()> failed = {});
    void Notify(const std::string& title, const std::string& message, const std::string& iconFile);

    // The two ways out of the process, which tests replace. `launch` calls its second argument when the program
    // that it started ends in failure.
    std::function<bool(const Command&, std::function<void()>)> launch;
    std::function<Reachability()> reachability;

private:
    struct Helper {
        int pid = 0;
        std::function<void()> failed;
    };

    bool Spawn(Command command, std::function<void()> failed);
    void BeginFrame() override;

    /// Those that have not ended yet.
    std::vector<Helper> helpers;
};

}  // namespace Engine
