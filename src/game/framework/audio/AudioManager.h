#pragma once

#include <map>

#include "engine/audio/SoundSource.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {
class ILevelLoaderService;
}

namespace QuorvalDI {

/// Plays a scene's background tracks in random order, and sets the mixer's overall volumes. While one exists, any
/// other stays idle.
class AudioManager : public DIBehaviour {
public:
    enum class MusicType { None, MainMenu, Gameplay };

    static inline Ref<AudioManager> Instance;

    /// No lower than the mixer's silence.
    static float VolumeToDecibels(float volume);
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);

    void Describe(Fields& fields) override;

    /// These move the master volume, and replace any fade that is under way.
    void FadeIn(float duration, float delay) { Fade(0, 1, duration, delay); }
    void FadeOut(float duration, float delay) { Fade(1, 0, duration, delay); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine RaiseMasterVolume();
    Routine RaiseMusicAndSFXVolume();

    MusicType CurrentMusicType() const;
    void PlayRandomTrack();
    int DrawUnplayedTrack(int trackCount);
    void Fade(float from, float to, float duration, float delay);

    Inject<Quorval::ILevelLoaderService> _levelLoaderService{this};
    Ref<SoundSource> audioSource;
    /// The names of clips under Audio/Music.
    std::map<MusicType, std::vector<std::string>> musicTracks;
    /// Seconds before the first track.
    float _checkDelay = 0;

    MusicType _lastLoadedMusicType = MusicType::None;
    std::vector<int> _playedTracks;
    Tween _fade;
};

}  // namespace QuorvalDI
