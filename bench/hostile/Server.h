#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Bench::Hostile {

/// quorval-server in a process of its own, on 127.0.0.1 and a port of its choosing, with its log in a file.
class Server {
public:
    explicit Server(const std::filesystem::path& folder);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// Whether a line of the log begins with that text.
    bool HasLineStarting(std::string_view start) const;
    double ResidentMegabytes() const;
    std::string Address() const;

    int port = 0;
    /// Where the run keeps its files, and where the players of the match and the attacks leave word for each other.
    std::filesystem::path folder;

private:
    std::string LineAfter(std::string_view marker) const;

    std::filesystem::path log;
    pid_t pid = 0;
};

}  // namespace Bench::Hostile
