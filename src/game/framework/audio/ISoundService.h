#pragma once

#include "engine/audio/SoundSource.h"
#include "game/framework/audio/ClipList.h"
#include "game/framework/audio/Sounds.h"

namespace QuorvalDI {

/// Plays short sounds. Every `PlaySound` gives null, and plays nothing, for a clip that is missing or not registered.
class ISoundService {
public:
    static constexpr float LowPitchRange = 0.9f;
    static constexpr float HighPitchRange = 1.1f;

    virtual ClipList& SoundClips() = 0;

    /// A pooled source with the clip set, not yet playing. Hand it back with `FreeSource`.
    virtual SoundSource& GetSource(Asset<SoundClip> clip) = 0;
    virtual void FreeSource(SoundSource& source) = 0;

    /// A flat sound on a pooled source. End one that loops with `StopSound` or `StopLoop`.
    virtual SoundSource* PlaySound(Asset<SoundClip> clip, bool loop, bool randomPitch) = 0;
    SoundSource* PlaySound(std::string_view name, bool loop, bool randomPitch) {
        return PlaySound(FindClip(SoundClips(), name), loop, randomPitch);
    }

    /// A battle sound, heard from where the target is now.
    virtual SoundSource* PlaySound(const Object& target, Asset<SoundClip> clip, bool randomPitch) = 0;
    SoundSource* PlaySound(const Object& target, std::string_view name, bool randomPitch) {
        return PlaySound(target, FindClip(SoundClips(), name), randomPitch);
    }

    virtual void StopSound(SoundSource& source) = 0;
    /// Lets the current round play to its end.
    virtual void StopLoop(SoundSource& source) = 0;

protected:
    ~ISoundService() = default;
};

}  // namespace QuorvalDI
