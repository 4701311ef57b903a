#pragma once

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

/// A forked process whose standard error can be read. It never outlives this object or the process that made it.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body) {
        int ends[2];
        if (pipe(ends) != 0 || (pid = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDERR_FILENO);
            Run(body);
        }
        close(ends[1]);
        output = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid != 0) Stop(SIGKILL);
        close(output);
    }

    void Signal(int signal) const { kill(pid, signal); }

    /// Sends the signal and waits; true when the process ended by itself, with success.
    bool Stop(int signal) {
        int status = 0;
        Signal(signal);
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// Skips to the next line that holds `marker` and gives what follows it there. Throws when none comes.
    std::string ReadAfter(std::string_view marker) const {
        constexpr int patienceMs = 30'000;
        std::string text;
        pollfd waiting{output, POLLIN, 0};
        for (char next = 0; poll(&waiting, 1, patienceMs) > 0 && read(output, &next, 1) == 1; text += next) {
            if (const auto at = next == '\n' ? text.find(marker) : text.npos; at != text.npos) {
                return text.substr(at + marker.size());
            }
        }
        throw std::runtime_error("the process never wrote '" + std::string(marker) + "', but: " + text);
    }

private:
    /// An exception must end the child rather than unwind into its copy of the parent.
    [[noreturn]] static void Run(const std::function<void()>& body) noexcept {
        body();
        _exit(0);
    }

    pid_t pid = 0;
    int output = -1;
};
