#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file);
/// After a crash the file holds either the old bytes or the new. Only the user can read it. Throws on failure.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// Makes the folder and those above it that are missing. Throws, naming the folder, when it cannot.
void CreateFolder(const std::filesystem::path& folder);
/// The XDG folder for this user's saves, such as ~/.local/share/`name`.
std::filesystem::path UserDataFolder(std::string_view name);
/// The XDG folder for this user's settings, such as ~/.config/`name`.
std::filesystem::path UserConfigFolder(std::string_view name);
/// The XDG folder for what is worth keeping but not worth carrying to another machine, such as logs:
/// ~/.local/state/`name`.
std::filesystem::path UserStateFolder(std::string_view name);

/// Keeps other processes out of a folder for as long as it lives. Throws when one is there already.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Engine::Files
