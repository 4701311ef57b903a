#include "bench/hostile/Server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/hostile/Hostile.h"
#include "engine/core/Files.h"

namespace Bench::Hostile {

using namespace std::chrono_literals;

Server::Server(const std::filesystem::path& folder) : folder(folder), log(folder / "server.log") {
    const std::filesystem::path data = folder / "server";
    std::filesystem::create_directories(data);
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start the server");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        dup2(file, STDOUT_FILENO);
        const std::string program = Engine::Files::ProgramFolder() / "quorval-server";
        execl(program.c_str(), program.c_str(), "--bind", "127.0.0.1", "--port", "0", "--data", data.c_str(), nullptr);
        _exit(127);
    }
    const std::string marker = "Listening on 127.0.0.1:";
    std::string line;
    if (!PollUntil([&] { return !(line = LineAfter(marker)).empty(); }, 30s, [] { std::this_thread::sleep_for(20ms); }))
        throw std::runtime_error("the server never said where it listens");
    port = std::stoi(line);
}

Server::~Server() {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

bool Server::HasLineStarting(std::string_view start) const {
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(start)) return true;
    }
    return false;
}

double Server::ResidentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

std::string Server::Address() const {
    return fmt::format("127.0.0.1:{}", port);
}

std::string Server::LineAfter(std::string_view marker) const {
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (const auto at = line.find(marker); at != std::string::npos) return line.substr(at + marker.size());
    }
    return {};
}

}  // namespace Bench::Hostile
