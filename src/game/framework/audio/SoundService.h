#pragma once

#include <deque>
#include <map>

#include "game/framework/audio/AudioSettings.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/core/Service.h"

namespace QuorvalDI {

/// Plays flat sounds on a pool of sources that only grows, and battle sounds on short-lived objects of their own.
class SoundService : public Service, public ISoundService {
public:
    using InjectionAlias = ISoundService;
    using ISoundService::PlaySound;

    void Run() override;

    ClipList& SoundClips() override { return soundClips; }
    SoundSource& GetSource(Asset<SoundClip> clip) override;
    void FreeSource(SoundSource& source) override;
    SoundSource* PlaySound(Asset<SoundClip> clip, bool loop, bool randomPitch) override;
    SoundSource* PlaySound(const Object& target, Asset<SoundClip> clip, bool randomPitch) override;
    void StopSound(SoundSource& source) override;
    void StopLoop(SoundSource& source) override;

private:
    void FreeAtEndOfClip(SoundSource& source);

    Inject<AudioSettings> _audioSettings{this};
    /// Each with its pending return, which is called off when the source comes back sooner.
    std::map<SoundSource*, Tween> poolAudioSourcesBusy;
    std::deque<SoundSource*> poolAudioSourcesFree;
    ClipList soundClips;
};

}  // namespace QuorvalDI
