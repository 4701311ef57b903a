/*
 * Gathers the settings assets and turns them into injection bindings. ForEachAsset is the one list
 * of names and members, and both Describe and finalizeSettings walk it, so an asset added there
 * reaches both. ActiveSettings is empty until finalizeSettings has run, which must be after the
 * assets are set.
 */
#include "game/framework/settings/Settings.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/OffersSettings.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/framework/audio/AudioSettings.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/settings/TipsSettings.h"
#include "game/framework/settings/UISystemSettings.h"
#include "game/tutorial/TutorialSettings.h"

namespace QuorvalDI {
namespace {
const Registered<Settings> registered;
}

template <class Visit>
void Settings::ForEachAsset(Visit visit) {
    visit("AppSettings", AppSettings);
    visit("GameSettings", GameSettings);
    visit("UISysSettings", UISysSettings);
    visit("TipsSettings", TipsSettings);
    visit("RandomNamesSettings", RandomNamesSettings);
    visit("TutorialSettings", TutorialSettings);
    visit("OffersSettings", OffersSettings);
    visit("AudioSettings", AudioSettings);
}

void Settings::Describe(Fields& fields) {
    ForEachAsset([&](std::string_view name, auto& asset) { fields.Optional(name, asset); });
}

void Settings::OnCreate() {
    Self().KeepAcrossScenes();
}

void Settings::finalizeSettings() {
    if (AppSettings && Runtime::Options().debug) {
        // The asset is held as const and may be shared, so a debug run changes a copy and holds
        // that instead.
        auto development = std::make_shared<ApplicationSettings>(*AppSettings);
        development->Production = false;
        AppSettings = development;
    }
    // A second call rebuilds the list instead of adding every binding twice.
    _activeSettings.clear();
    ForEachAsset([this]<class T>(std::string_view, std::shared_ptr<const T>& asset) {
        // The default must be in place before the next line, which dereferences the asset.
        if (!asset) asset = std::make_shared<T>();
        _activeSettings.push_back(InjectionBinding::Of(*asset));
    });
}

}  // namespace QuorvalDI
