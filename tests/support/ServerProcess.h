/*
 * Runs the server program in a child process and learns its port from the line it writes to
 * standard error once it listens.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Files.h"
#include "tests/support/ChildProcess.h"

/// A real quorval-server on loopback; on a free port, unless the options name one.
class ServerProcess : public ChildProcess {
public:
    // The base starts the child before the port is read, and the port is known only when the
    // server listens, so a constructed object can be dialled at once.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {})
        : ChildProcess([&] { Execute(dataFolder, options); }),
          port(static_cast<std::uint16_t>(std::stoi(ReadAfter("Listening on 127.0.0.1:")))) {}

    std::uint16_t Port() const { return port; }
    /// As `--server` takes it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

private:
    static void Execute(const std::filesystem::path& dataFolder, std::vector<std::string> words) {
        const std::string program = Engine::Files::ProgramFolder() / "quorval-server";
        // Port 0 lets the system pick a free one.
        if (std::ranges::count(words, "--port") == 0) words.insert(words.end(), {"--port", "0"});
        words.insert(words.begin(), {program, "--bind", "127.0.0.1", "--data", dataFolder.string()});
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        // These point into the words, which must not change from here on.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        // Returns only on failure; the child then ends and the constructor's read throws.
        execv(program.c_str(), arguments.data());
    }

    std::uint16_t port;
};
