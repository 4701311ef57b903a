/*
 * Keeps background music going for the current kind of scene and turns linear volumes into mixer
 * decibels. `OnCreate` lets one manager claim `Instance` and resets mixer volumes, which short
 * routines then raise to full. After that `OnUpdate` polls the scene: a new music type stops the
 * source and forgets the played tracks, and a source that is not playing gets another random
 * track.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/framework/loader/Preloader.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/utility/URandom.h"
#include "game/online/levels/ILevelLoaderService.h"

namespace QuorvalDI {
namespace {
const Registered<AudioManager> registered;
}

float AudioManager::VolumeToDecibels(float volume) {
    // Full volume gives 0 dB, 0.5 about -6 and 0.1 gives -20. Zero and below have no usable
    // logarithm and go straight to silence.
    return volume > 0 ? std::max(20 * std::log10(volume), Mixer::Silence) : Mixer::Silence;
}

void AudioManager::SetMasterVolume(float volume) {
    Use<Mixer>().SetParameter("MasterVolume", VolumeToDecibels(volume));
}

void AudioManager::SetMusicVolume(float volume) {
    Use<Mixer>().SetParameter("MusicVolume", VolumeToDecibels(volume));
}

void AudioManager::SetSFXVolume(float volume) {
    Use<Mixer>().SetParameter("SFXVolume", VolumeToDecibels(volume));
}

void AudioManager::Describe(Fields& fields) {
    fields.Required("audioSource", audioSource);
    fields.Required("musicTracks", musicTracks);
    fields.Optional("checkDelay", _checkDelay);
}

void AudioManager::OnCreate() {
    // A second manager switches itself off before it touches the mixer or `Instance`.
    if (Instance) return SetEnabled(false);
    DIBehaviour::OnCreate();
    // The volumes start from the mixer's snapshot, whatever a manager before this one left; full volume follows.
    Mixer& mixer = Use<Mixer>();
    // After a start through the preloader, the master volume is neither reset nor raised here.
    if (!Preloader::loadFromPreloader()) {
        mixer.ResetParameter("MasterVolume");
        Run(RaiseMasterVolume());
    }
    mixer.ResetParameter("MusicVolume");
    mixer.ResetParameter("SFXVolume");
    Instance = this;
}

void AudioManager::OnStart() {
    if (Instance != this) return;
    Run(RaiseMusicAndSFXVolume());
}

Routine AudioManager::RaiseMasterVolume() {
    co_await Seconds(1);
    SetMasterVolume(1);
}

Routine AudioManager::RaiseMusicAndSFXVolume() {
    co_await NextFrame();
    SetMusicVolume(1);
    SetSFXVolume(1);
}

void AudioManager::OnUpdate() {
    if (_checkDelay > 0) {
        _checkDelay -= Clock::Delta();
        return;
    }
    // Between scenes there is no active one, and nothing to choose music for.
    if (Quorval::ZandorSceneManager::GetActiveSceneIndex() < 0 || Clock::Frame() % 2 == 0) return;

    const MusicType type = CurrentMusicType();
    // `exchange` stores the new type and hands back the old one. The played indexes refer to the
    // old type's list, so they go with it.
    if (std::exchange(_lastLoadedMusicType, type) != type) {
        _playedTracks.clear();
        audioSource->Stop();
    }
    if (!audioSource->IsPlaying()) PlayRandomTrack();
}

AudioManager::MusicType AudioManager::CurrentMusicType() const {
    using namespace Quorval::ZandorSceneManager;
    const int scene = GetActiveSceneIndex();
    if (scene <= StartScene) return MusicType::None;
    // While loading, the music is that of the scene being left.
    const bool leavingLobby = scene == LoaderScene && _levelLoaderService->LevelForLoad() != LobbyScene;
    // On the loader scene, a level ahead gives MainMenu and the lobby ahead gives Gameplay.
    return scene == LobbyScene || leavingLobby ? MusicType::MainMenu : MusicType::Gameplay;
}

void AudioManager::PlayRandomTrack() {
    const std::vector<std::string>& names = musicTracks[_lastLoadedMusicType];
    if (names.empty()) return;
    const std::string& name = names[DrawUnplayedTrack(static_cast<int>(names.size()))];
    Asset<SoundClip> clip = Resources::Find<SoundClip>("Audio/Music/" + name);
    if (!clip) return;

    Log::Info("New Track: {}", name);
    audioSource->clip = std::move(clip);
    // A lone track repeats by itself; with more, the source stops at the end and `OnUpdate` draws
    // the next.
    audioSource->loop = names.size() == 1;
    audioSource->volume = 1;
    audioSource->Play();
}

int AudioManager::DrawUnplayedTrack(int trackCount) {
    // A full round starts over, so some index is free and the loop can end: with three tracks, the
    // fourth draw clears the list. The count must be above zero, which `PlayRandomTrack` checks
    // first.
    if (std::ssize(_playedTracks) >= trackCount) _playedTracks.clear();
    for (;;) {
        const int track = URandom::visual().Range(0, trackCount);
        if (std::ranges::count(_playedTracks, track) == 0) return _playedTracks.emplace_back(track);
    }
}

void AudioManager::Fade(float from, float to, float duration, float delay) {
    // Two fades at once would both write the master volume.
    _fade.Kill();
    _fade = Tweens::Number(*this, from, to, duration, &SetMasterVolume).With(Ease::Linear).Delay(delay);
}

}  // namespace QuorvalDI
