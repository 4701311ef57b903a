#pragma once

#include "game/framework/audio/ClipList.h"
#include "game/framework/audio/Sounds.h"

namespace QuorvalDI {

/// Plays music on two sources: the main one for the looping theme, the other for jingles over it.
class IMusicService {
public:
    /// Pauses or resumes both sources.
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual ClipList& MusicClips() = 0;

    /// Ramps down what the source is playing, and then the new clip up. Without a clip nothing changes.
    virtual void PlayMusic(Asset<SoundClip> clip, bool loop, bool isMain, float volume) = 0;
    void PlayMusic(std::string_view name, bool loop, bool isMain, float volume) {
        PlayMusic(FindClip(MusicClips(), name), loop, isMain, volume);
    }
    virtual void StopMusic(bool isMain) = 0;

protected:
    ~IMusicService() = default;
};

}  // namespace QuorvalDI
