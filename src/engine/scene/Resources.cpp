#include "engine/scene/Resources.h"

#include <set>

#include "engine/core/Files.h"
#include "engine/scene/Module.h"
#include "engine/scene/Runtime.h"

namespace Engine::Resources {
namespace fs = std::filesystem;

namespace {

struct Cache : Module {
    struct Entry {
        Asset<void> asset;
        bool loading = true;
    };

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> byType;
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

Asset<void> Cached(const std::type_info& type, std::string_view path, Asset<void> (*load)(const std::string& path)) {
    auto& entries = Use<Cache>().byType[type];
    if (const auto found = entries.find(path); found != entries.end()) {
        if (found->second.loading) throw ContentError{std::string{path} + " refers to itself"};
        return found->second.asset;
    }
    const auto entry = entries.try_emplace(std::string{path}).first;
    try {
        entry->second = {load(entry->first), false};
    } catch (...) {
        entries.erase(entry);
        throw;
    }
    Asset<void> asset = entry->second.asset;
    if (!asset) entries.erase(entry);  // Paths can come from peers; misses must not pile up.
    return asset;
}

}  // namespace Engine::Resources
