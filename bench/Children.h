#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Bench {

/// Runs each body in a forked process of its own, all at once, and waits for them. For each, whether it ended by
/// itself with success. Processes rather than threads, so that no child inherits a lock that another thread held.
inline std::vector<bool> RunInChildren(const std::vector<std::function<void()>>& bodies) {
    std::vector<pid_t> children;
    for (const auto& body : bodies) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error{"cannot start a process"};
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            body();
            _exit(0);
        }
        children.push_back(child);
    }
    std::vector<bool> ended;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ended.push_back(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return ended;
}

}  // namespace Bench
