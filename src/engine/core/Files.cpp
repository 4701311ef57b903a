#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

void WriteAtomically(const fs::path& file, std::string_view bytes, Readers readers) {
    const bool shared = readers == Readers::Everyone;
    if (file.has_parent_path())
        shared ? void(fs::create_directories(file.parent_path())) : CreateFolder(file.parent_path());
    const fs::path draft = file.string() + ".new";
    // The umask may take more away from the shared mode, as it does for any program.
    const mode_t mode = shared ? S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH : S_IRUSR | S_IWUSR;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) Fail(errno, file);
    const int error = WriteAll(descriptor, bytes) ? 0 : errno;
    close(descriptor);
    if (error) {
        unlink(draft.c_str());
        Fail(error, file);
    }
    fs::rename(draft, file);
}

bool CanWriteIn(const fs::path& folder) {
    const fs::path probe = folder / ".written";
    std::error_code ignored;
    try {
        // A block's worth, as a database writes; a disk may still find room for a few bytes.
        WriteAtomically(probe, std::string(4096, 'x'));
        fs::remove(probe, ignored);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    if (folder.has_relative_path() && folder.parent_path() != folder) CreateFolder(folder.parent_path());
    // What it holds is the user's alone, as XDG asks of the folders under the home folder.
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
    const int failure = errno;
    if (failure == EEXIST && fs::is_directory(folder, error)) return;  // Made by another at the same moment.
    throw std::system_error{failure, std::generic_category(), "Cannot make the folder " + folder.string()};
}

void KeepPrivate(const fs::path& file) {
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return;
    struct stat status {};
    // An earlier version left such files readable by everyone.
    if (fstat(descriptor, &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        fchmod(descriptor, status.st_mode & S_IRWXU);
    }
    close(descriptor);
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::symlink_status(aside).type() != fs::file_type::not_found; ++copy) {
        aside = file.string() + ".damaged-" + std::to_string(copy);
    }
    fs::rename(file, aside);
    return aside;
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
    const fs::path file = folder / "lock";
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // On a read-only disk the lock of an earlier run still keeps a second copy out, and the program can go on to say
    // what is wrong in its own words.
    if (descriptor < 0 && errno == EROFS) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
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
