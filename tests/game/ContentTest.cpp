/*
 * Loads the game's real content and checks that it holds together. Files are found by extension
 * and loaded one by one, with each failure reported under its path. Text keys and resource paths
 * are checked the other way round: string literals are collected from the content and the game's
 * source, then looked up among what exists.
 */
#include <regex>
#include <set>

#include "engine/audio/SoundClip.h"
#include "engine/render/Picture.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Data assets are left to the tests of their own types: a file does not say which type it is.
struct Content : EngineTest {
    static void ExpectEachLoads(std::string_view extension, const std::function<void(const std::string&)>& load) {
        // The listed paths come without the extension, which is why the message adds it again.
        // Catching inside the loop lets one run report all broken files.
        for (const std::string& path : Resources::List("", extension)) {
            try {
                load(path);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << path << extension << ": " << failure.what();
            }
        }
    }

    template <class T>
    static void ExpectEachLoads(std::string_view extension) {
        ExpectEachLoads(extension, [](const std::string& path) { Resources::Load<T>(path); });
    }

    // Found relative to the program; canonical() throws if the folder does not exist.
    static fs::path ContentFolder() { return fs::canonical(Files::ProgramFolder() / "../share/quorval/content"); }

    /// Every whole string literal in those files that starts with `prefix`, with a file that holds it.
    static std::map<std::string, fs::path> Literals(const fs::path& folder, const std::string& prefix) {
        std::map<std::string, fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator{folder}) {
            const std::string text = Files::Read(entry.path()).value_or("");
            // The search includes the opening quote, so a prefix in the middle of a literal does
            // not count.
            for (auto at = text.find('"' + prefix); at != std::string::npos; at = text.find('"' + prefix, at + 1)) {
                const auto end = text.find('"', at + 1);
                const std::string literal = text.substr(at + 1, end - at - 1);
                // Literals that are joined to something, end in a separator or hold a placeholder
                // are pieces of names built at run time and cannot be looked up.
                const bool partial = text.compare(end + 1, 2, " +") == 0 || literal.ends_with('_') ||
                                     literal.ends_with('/') || literal.find('{') != std::string::npos;
                // emplace keeps the first file found for a literal and ignores later ones.
                if (!partial) found.emplace(literal, entry.path().filename());
            }
        }
        return found;
    }
};

TEST_F(Content, EveryTemplateAndSceneResolves) {
    // A template that others include may leave references and required values for them to fill.
    std::set<std::string> included;
    const std::regex include{R"re("include":\s*"([^"]+)")re"};
    // A first pass gathers the included names, since a template may be listed before the files
    // that include it.
    for (const std::string_view extension : {".json", ".scene.json"}) {
        ExpectEachLoads(extension, [&](const std::string& path) {
            const std::string text = *Files::Read(*Resources::Locate(path, extension));
            for (std::sregex_iterator match{text.begin(), text.end(), include}, end; match != end; ++match)
                included.insert((*match)[1]);
        });
    }
    for (const std::string_view extension : {".json", ".scene.json"}) {
        ExpectEachLoads(extension, [&](const std::string& path) {
            const Template source{path, *Resources::ReadJson(path, extension)};
            // Included templates are still constructed from their JSON above, but not built into
            // objects, as their gaps would count as faults.
            if (included.contains(path)) return;
            // Peek builds the tree and resolves its references, so a bad one throws here and is
            // reported with its path.
            for (const Animator* animator : source.Peek().GetAllBelow<Animator>(true)) animator->Validate();
        });
    }
}

TEST_F(Content, EveryClipModelPictureAndSoundLoads) {
    ExpectEachLoads<Clip>(".clip.json");
    ExpectEachLoads<Model>(".model.json");
    ExpectEachLoads<Picture>(".svg");
    ExpectEachLoads<Picture>(".picture.json");
    ExpectEachLoads<SoundClip>(".sound.json");
}

TEST_F(Content, EveryTextKeyHasAText) {
    std::set<std::string> known;
    for (const Json& entry : Resources::ReadJson("localization/text_EN", ".asset.json")->Items())
        known.insert(entry["id"].String());
    // The source folder is expected beside the content folder, as src/game under the same parent.
    for (const fs::path& folder : {ContentFolder(), ContentFolder().parent_path() / "src/game"}) {
        for (const auto& [key, file] : Literals(folder, "ids_"))
            EXPECT_TRUE(known.contains(key)) << key << " in " << file;
    }
}

TEST_F(Content, EveryResourcePathInTheCodeNamesSomething) {
    std::set<std::string> known;
    for (const auto& entry : fs::recursive_directory_iterator{ContentFolder()}) {
        const std::string path = entry.path().lexically_relative(ContentFolder());
        // Cuts at the first dot, so that "menu/Main.scene.json" becomes "menu/Main", the form used
        // in code. Folders are added too, which lets code name one.
        known.insert(path.substr(0, path.find('.')));
    }
    for (const auto& folder : fs::directory_iterator{ContentFolder()}) {
        for (const auto& [path, file] :
             Literals(ContentFolder().parent_path() / "src/game", folder.path().filename().string() + "/")) {
            EXPECT_TRUE(known.contains(path)) << path << " in " << file;
        }
    }
}

}  // namespace
}  // namespace Engine
