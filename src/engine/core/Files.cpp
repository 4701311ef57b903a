#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Files {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error{error, std::generic_category(), "Cannot write " + path.string()};
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream || fs::is_directory(file)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) Fail(errno, file);
    const int error = WriteAll(descriptor, bytes) ? 0 : errno;
    close(descriptor);
    if (error) {
        unlink(draft.c_str());
        Fail(error, file);
    }
    fs::rename(draft, file);
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error{error, "Cannot make the folder " + folder.string()};
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

namespace {

/// The folder that `variable` names, if it is absolute, or else its default under the home folder.
fs::path XdgFolder(const char* variable, const char* fallback, std::string_view name) {
    if (const char* given = std::getenv(variable); given && *given == '/') return fs::path{given} / name;
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / fallback / name;
}

}  // namespace

fs::path UserDataFolder(std::string_view name) {
    return XdgFolder("XDG_DATA_HOME", ".local/share", name);
}

fs::path UserConfigFolder(std::string_view name) {
    return XdgFolder("XDG_CONFIG_HOME", ".config", name);
}

fs::path UserStateFolder(std::string_view name) {
    return XdgFolder("XDG_STATE_HOME", ".local/state", name);
}

FolderLock::FolderLock(const fs::path& folder) {
    CreateFolder(folder);
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) Fail(errno, folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error{"Another copy is already using " + folder.string() +
                                 ". Close it, or give this one a folder of its own with --data DIR."};
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quorval-XXXXXX";
    if (!mkdtemp(name.data())) Fail(errno, name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine::Files
