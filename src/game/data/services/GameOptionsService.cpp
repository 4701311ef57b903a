/*
 * Loads the player's options at start-up and passes them on to the mixer, the renderer and the
 * main loop. Each setter both stores its value and applies it at once, but writes nothing to the
 * preferences. Changes last beyond the session only after SaveSettings.
 */
#include "game/data/services/GameOptionsService.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"
#include "game/data/services/StoredObject.h"

namespace Quorval {

float GameOptionsService::LinearToDecibel(float linear) {
    constexpr float Silence = -144;
    // Full volume gives 0 dB, 0.1 gives -20. The logarithm has no finite value at zero, hence the
    // fixed floor.
    return linear > 0 ? 20 * std::log10(linear) : Silence;
}

void GameOptionsService::Run() {
    Service::Run();
    LoadSettings();
    // Loading only fills the struct; passing each value through its own setter is what applies it.
    SetSoundVolume(SoundVolume());
    SetMusicVolume(MusicVolume());
    SetGraphicsQuality(GraphicsQuality());
    SetFramerate(Framerate());
}

void GameOptionsService::SetSoundVolume(float volume) {
    _options.soundVolume = volume;
    Use<Mixer>().SetParameter("VolumeOfSound", LinearToDecibel(volume));
}

void GameOptionsService::SetMusicVolume(float volume) {
    _options.musicVolume = volume;
    Use<Mixer>().SetParameter("VolumeOfMusic", LinearToDecibel(volume));
}

void GameOptionsService::SetGraphicsQuality(int quality) {
    _options.graphicsQuality = quality;
    Use<Graphics>().SetQuality(quality);
}

void GameOptionsService::SetFramerate(int framerate) {
    _options.framerate = framerate;
    // Values other than 0 and 1 are stored but leave the target rate as it was.
    if (framerate == 0) Runtime::SetTargetFrameRate(30);
    if (framerate == 1) Runtime::SetTargetFrameRate(60);
}

void GameOptionsService::LoadSettings() {
    if (Runtime::Prefs().Has(PreferenceKey)) {
        _options = StoredObject::Read<GameOptions>(Runtime::Prefs().GetString(PreferenceKey), PreferenceKey);
    } else {
        // Only a machine without a graphics card starts below the default.
        _options.graphicsQuality = std::min(_options.graphicsQuality, Use<Graphics>().RecommendedQuality());
        SaveSettings();
    }
}

void GameOptionsService::SaveSettings() {
    Runtime::Prefs().SetString(PreferenceKey, StoredObject::Write(_options));
    Runtime::Prefs().Save();
}

}  // namespace Quorval
