#include "engine/scene/Resources.h"

#include <set>

#include "engine/core/Files.h"
#include "engine/scene/Module.h"
#include "engine/scene/Runtime.h"

namespace Engine::Resources {
namespace fs = std::filesystem;

namespace {

/// Scene changes that an unused entry outlives: a battle is four (loading screen, arena, loading screen, lobby), so
/// what every battle brings back, such as the tanks, stays, while an arena's own ground and scenery go once the next
/// battle is over.
constexpr int KeptScenes = 4;

struct Cache : Module {
    struct Entry {
        Asset<void> asset;
        bool loading = true;
        bool unloads = false;
        int lastWanted = 0;  ///< The scene change after which it was last asked for or held.
    };

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> byType;
    int sceneChanges = 0;
};

bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<fs::path> Locate(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : Runtime::Options().contentFolders) {
        std::error_code ignored;
        if (fs::path file = (root / path).concat(extension); fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<Json> ReadJson(std::string_view path, std::string_view extension) {
    const auto file = Locate(path, extension);
    if (!file) return std::nullopt;
    return Json::Parse(Files::Read(*file).value_or(""), std::string{path}.append(extension));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Runtime::Options().contentFolders) {
        if (!StaysInside(folder) || !fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator{root / folder}) {
            const std::string name = entry.path().filename();
            if (name.substr(std::min(name.find('.'), name.size())) != extension) continue;
            const std::string path = entry.path().lexically_relative(root);
            paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

Asset<void> Cached(const std::type_info& type, std::string_view path, Asset<void> (*load)(const std::string& path),
                   bool unloads) {
    Cache& cache = Use<Cache>();
    auto& entries = cache.byType[type];
    if (const auto found = entries.find(path); found != entries.end()) {
        if (found->second.loading) throw ContentError{std::string{path} + " refers to itself"};
        found->second.lastWanted = cache.sceneChanges;
        return found->second.asset;
    }
    const auto entry = entries.try_emplace(std::string{path}).first;
    try {
        entry->second = {load(entry->first), false, unloads, cache.sceneChanges};
    } catch (...) {
        entries.erase(entry);
        throw;
    }
    Asset<void> asset = entry->second.asset;
    if (!asset) entries.erase(entry);  // Paths can come from peers; misses must not pile up.
    return asset;
}

void ReleaseUnused() {
    Cache& cache = Use<Cache>();
    ++cache.sceneChanges;
    // What an entry holds (a landscape's models, say) counts as held while that entry stays, and goes a few scene
    // changes later. Graphics card copies follow their sources when these go.
    for (auto& [type, entries] : cache.byType) {
        for (auto at = entries.begin(); at != entries.end();) {
            Cache::Entry& entry = at->second;
            if (entry.unloads && entry.asset.use_count() > 1) entry.lastWanted = cache.sceneChanges;
            const bool unused = entry.unloads && !entry.loading && cache.sceneChanges - entry.lastWanted > KeptScenes;
            at = unused ? entries.erase(at) : std::next(at);
        }
    }
}

bool IsCached(const std::type_info& type, std::string_view path) {
    const auto& byType = Use<Cache>().byType;
    const auto entries = byType.find(type);
    return entries != byType.end() && entries->second.contains(path);
}

}  // namespace Engine::Resources
