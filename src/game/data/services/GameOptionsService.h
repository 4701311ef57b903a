/*
 * Defines the set of options and the service that owns the copy in use. Getters read straight from
 * that struct, and setters change it in memory until SaveSettings writes it out. Run loads the
 * stored values and applies them.
 */
#pragma once

#include "game/data/services/IGameOptionsService.h"
#include "game/framework/core/Service.h"

namespace Quorval {

// The initial values here are what a player without stored settings gets, apart from the quality,
// which LoadSettings may lower.
struct GameOptions {
    float soundVolume = 1;
    float musicVolume = 1;
    int graphicsQuality = 1;
    int framerate = 0;
    float sensetivity = 1.5f;
    bool notifications = true;
    bool keepScreenOn = true;
    bool autoSharing = true;

    // Passes each field by reference with its name, so a visitor can read or overwrite it. A new
    // option has to be added here too, or visitors won't see it.
    void ForEachField(auto&& visit) {
        visit("soundVolume", soundVolume);
        visit("musicVolume", musicVolume);
        visit("graphicsQuality", graphicsQuality);
        visit("framerate", framerate);
        visit("sensetivity", sensetivity);
        visit("notifications", notifications);
        visit("keepScreenOn", keepScreenOn);
        visit("autoSharing", autoSharing);
    }
};

/// Keeps the options in the preferences and applies them to the mixer, the renderer and the main loop.
class GameOptionsService : public Service, public IGameOptionsService {
public:
    using InjectionAlias = IGameOptionsService;
    static constexpr const char* PreferenceKey = "LocalGameSettings";

    /// Silence is -144 dB.
    static float LinearToDecibel(float linear);

    void Run() override;

    float SoundVolume() const override { return _options.soundVolume; }
    void SetSoundVolume(float volume) override;
    float MusicVolume() const override { return _options.musicVolume; }
    void SetMusicVolume(float volume) override;
    int GraphicsQuality() const override { return _options.graphicsQuality; }
    void SetGraphicsQuality(int quality) override;
    int Framerate() const override { return _options.framerate; }
    void SetFramerate(int framerate) override;
    float Sensetivity() const override { return _options.sensetivity; }
    // Only stores the value; there is no engine setting to update.
    void SetSensetivity(float sensetivity) override { _options.sensetivity = sensetivity; }
    void SaveSettings() override;

private:
    void LoadSettings();

    GameOptions _options;
};

}  // namespace Quorval
