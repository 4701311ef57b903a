/*
 * Declares the music service, which keeps a source and a ramp for the main music and another pair
 * for the secondary. Requests pick a channel by `isMain` and replace its ramp, while enabling or
 * pausing affects both.
 */
#pragma once

#include "engine/audio/SoundSource.h"
#include "game/framework/audio/AudioSettings.h"
#include "game/framework/audio/IMusicService.h"
#include "game/framework/core/Service.h"

namespace QuorvalDI {

/// Ramps music in and out on two sources that outlive the scenes. The latest request on a source wins.
class MusicService : public Service, public IMusicService {
public:
    using InjectionAlias = IMusicService;
    using IMusicService::PlayMusic;
    using Service::Run;

    void Run() override;

    void SetMusicEnabled(bool enabled) override;
    ClipList& MusicClips() override { return _musicClips; }
    void PlayMusic(Asset<SoundClip> clip, bool loop, bool isMain, float volume) override;
    void StopMusic(bool isMain) override;

private:
    struct Channel {
        Ref<SoundSource> source;
        RoutineHandle ramp;
    };

    Channel& ChannelOf(bool isMain) { return isMain ? _mainMusic : _secondaryMusic; }
    void ReplaceRamp(Channel& channel, Routine ramp);
    Routine SwitchTo(Ref<SoundSource> source, Asset<SoundClip> clip, bool loop, float volume);

    Inject<AudioSettings> _audioSettings{this};
    // Also read by `SwitchTo` when a new clip starts, since the pause may have come before it.
    bool _isEnabled = true;
    // Filled from outside through `MusicClips()`, as `SoundsLoaderController` does.
    ClipList _musicClips;
    Channel _secondaryMusic;
    Channel _mainMusic;
};

}  // namespace QuorvalDI
