#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

/// Content by resource path: the file's place under content/, without its extension. The extension follows from the
/// type asked for, so one path can name both a picture and a template. A type is loaded
///   - by its own `static Asset<T> Load(const std::string& path)`, which gives null when there is no such file, or else
///   - as a field value from the JSON file with its `static constexpr std::string_view Extension`, by default
///     ".asset.json".
/// Each is loaded once and kept while it is wanted. A type with `static constexpr bool Unloads = true` (the big things
/// that only drawing needs: models, pictures, landscapes) is let go when nothing outside the cache has held it or
/// asked for it over the last few scenes, so one arena's ground and scenery do not stay for the rest of the run.
/// Everything else is kept while the engine runs, as callers may hold on to it by reference.
namespace Engine::Resources {

/// The file for a path with its extension, or nothing. A path that would leave the content folder names no file.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
/// Parses that file; null when there is none.
std::optional<Json> ReadJson(std::string_view path, std::string_view extension);
/// The paths of the files with exactly that extension in and below `folder`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

template <class T>
constexpr std::string_view ExtensionOf() {
    if constexpr (requires { T::Extension; }) {
        return T::Extension;
    } else {
        return ".asset.json";
    }
}

template <class T>
constexpr bool UnloadsWhenUnused() {
    if constexpr (requires { T::Unloads; }) {
        return T::Unloads;
    } else {
        return false;
    }
}

Asset<void> Cached(const std::type_info& type, std::string_view path, Asset<void> (*load)(const std::string& path),
                   bool unloads);

/// At a scene change, once the old scene is gone: lets go of what may be unloaded and has gone unused for a while.
void ReleaseUnused();
/// Whether that path of that type is loaded now, for tests.
bool IsCached(const std::type_info& type, std::string_view path);

/// Null when there is no such file; a faulty one throws a ContentError.
template <class T>
Asset<T> Find(std::string_view path) {
    static_assert(sizeof(T) > 0, "include the asset's header");
    const auto load = [](const std::string& name) -> Asset<void> {
        if constexpr (requires { T::Load(name); }) {
            return T::Load(name);
        } else {
            const auto json = ReadJson(name, ExtensionOf<T>());
            return json ? ReadAsset<T>(*json) : nullptr;
        }
    };
    return std::static_pointer_cast<const T>(Cached(typeid(T), path, load, UnloadsWhenUnused<T>()));
}

/// Like Find, but a missing file throws too.
template <class T>
Asset<T> Load(std::string_view path) {
    Asset<T> asset = Find<T>(path);
    if (!asset)
        throw ContentError{"There is no " + std::string{TypeName(typeid(T))} + " \"" + std::string{path} + "\""};
    return asset;
}

template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
    std::vector<Asset<T>> assets;
    for (const std::string& path : List(folder, ExtensionOf<T>())) assets.push_back(Load<T>(path));
    return assets;
}

}  // namespace Engine::Resources

template <class T>
Engine::Asset<T> Engine::Detail::ReadAssetField(const Json& json) {
    if constexpr (Described<T> || requires(T & value) { value.Read(json); }) {
        if (!json.IsString()) return ReadAsset<T>(json);
    }
    Asset<T> asset = Resources::Find<T>(json.String());
    if (!asset) json.Fail("there is no " + std::string{TypeName(typeid(T))} + " \"" + json.String() + "\"");
    return asset;
}

#include "engine/scene/Template.h"
