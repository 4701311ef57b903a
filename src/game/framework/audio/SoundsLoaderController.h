#pragma once

#include "game/framework/audio/IMusicService.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/core/DIBehaviour.h"

namespace QuorvalDI {

/// Registers clips with the sound and music services, for as long as it lives or, with "load once", for good.
class SoundsLoaderController : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnDestroy() override;

    Inject<IMusicService> _musicService{this};
    Inject<ISoundService> _soundService{this};
    ClipList MusicClips;
    ClipList SoundClips;
    bool MusicLoadOnce = false;
    bool SoundLoadOnce = false;
};

}  // namespace QuorvalDI
