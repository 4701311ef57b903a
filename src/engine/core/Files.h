#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file);

/// Who may read a file that is written, and the folders made for it.
enum class Readers {
    /// What a player or an operator keeps.
    User,
    /// What is built or installed, for whoever runs the program.
    Everyone,
};

/// After a crash the file holds either the old bytes or the new. Throws on failure.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Readers readers = Readers::User);

/// Whether a file can be written in the folder now, as it cannot on a full or read-only disk.
bool CanWriteIn(const std::filesystem::path& folder);

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// Makes the folder and those above it that are missing, each for the user alone. Throws, naming the folder, when it
/// cannot.
void CreateFolder(const std::filesystem::path& folder);
/// Creates the file if it is missing, and leaves it readable and writable by the user alone. Where it cannot, it does
/// nothing: whatever opens the file next says why.
void KeepPrivate(const std::filesystem::path& file);
/// Renames a damaged file to FILE.damaged, or to FILE.damaged-2 and so on while earlier ones are kept, so that it can
/// still be looked into. Returns the new name; throws when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);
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
