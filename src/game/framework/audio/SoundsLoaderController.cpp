/*
 * Adds this object's clips to the lists that the audio services search by name, and takes them out
 * again when it is destroyed. The two "load once" flags work separately, so sounds can stay
 * registered while music goes, or the reverse.
 */
#include "game/framework/audio/SoundsLoaderController.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {

const Registered<SoundsLoaderController> registered;

void Register(const ClipList& clips, ClipList& known) {
    for (const auto& clip : clips) {
        // Skips empty entries and clips already known, so a clip listed by two loaders is held
        // once.
        if (clip && std::ranges::find(known, clip) == known.end()) known.push_back(clip);
    }
}

void Unregister(const ClipList& clips, ClipList& known) {
    for (const auto& clip : clips) std::erase(known, clip);
}

}  // namespace

void SoundsLoaderController::Describe(Fields& fields) {
    fields.Optional("MusicClips", MusicClips);
    fields.Optional("SoundClips", SoundClips);
    fields.Optional("MusicLoadOnce", MusicLoadOnce);
    fields.Optional("SoundLoadOnce", SoundLoadOnce);
}

void SoundsLoaderController::onAppInitialized() {
    Register(SoundClips, _soundService->SoundClips());
    Register(MusicClips, _musicService->MusicClips());
}

void SoundsLoaderController::OnDestroy() {
    DIBehaviour::OnDestroy();
    if (!SoundLoadOnce) Unregister(SoundClips, _soundService->SoundClips());
    if (!MusicLoadOnce) Unregister(MusicClips, _musicService->MusicClips());
}

}  // namespace QuorvalDI
