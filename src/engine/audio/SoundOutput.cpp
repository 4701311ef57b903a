/*
 * Shares out a fixed set of device voices among the playing sources at the end of each frame.
 * FindAudible ranks the sources by gain, AssignVoices matches the device to that list, and then
 * the sources' own clocks move on. A source without a voice stays in the list and keeps its time,
 * so it can come in later at the right place.
 */
#include "engine/audio/SoundOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace Engine {

SoundOutput::SoundOutput() : lastTime(Clock::RealTime()) {
    if (!Runtime::Options().sound) return;
    device = SoundDevice::OpenSpeakers();
    if (!device) Log::Warning("There is no sound device; the game will be silent");
}

void SoundOutput::Add(SoundSource& source) {
    if (std::ranges::find(sources, Ref{&source}) == sources.end()) sources.emplace_back(source);
}

void SoundOutput::Add(SoundListener& listener) {
    listeners.emplace_back(listener);
}

void SoundOutput::StartRecording() {
    // The old device has to be gone before the new one opens. Its destructor clears the current
    // OpenAL context, which would otherwise be the recorder's.
    device.reset();
    device = SoundDevice::OpenRecorder();
    if (!device) throw std::runtime_error{"Sound cannot be recorded"};
    // The table described voices of the old device. Once it is empty, the next AssignVoices starts
    // the audible sources afresh, from where they have got to.
    voices = {};
    recording = true;
}

void SoundOutput::EndFrame() {
    // Taken even when paused, so that the time spent in a pause is not rendered in one lump
    // afterwards.
    const double before = std::exchange(lastTime, Clock::RealTime());
    // Destroyed sources go first, as the steps below follow these references without a check.
    std::erase(sources, nullptr);
    std::erase_if(listeners, [](const auto& listener) { return !listener || !listener->IsRunning(); });
    // An empty list while paused stops every voice. Assigning comes before Advance, so a new
    // source is started at 0 and not one frame in.
    if (device) AssignVoices(Runtime::IsPaused() ? std::vector<Audible>{} : FindAudible());
    if (Runtime::IsPaused()) return;
    if (recording) device->Render(RoundToInt((lastTime - before) * SoundDevice::RecordingRate), recorded);
    // A long frame counts as a short one here, or a sound begun after a load would be cut off unheard.
    std::erase_if(sources, [](const auto& source) { return !source->Advance(Clock::UnscaledDelta()); });
}

std::vector<SoundOutput::Audible> SoundOutput::FindAudible() {
    std::vector<Audible> audible;
    for (const Ref<SoundSource>& source : sources) {
        if (!source->IsPlaying()) continue;
        float gain = Clamp01(source->volume) * Use<Mixer>().Gain(source->group);
        Vec3 direction{0};
        if (source->spatial) {
            const Object* ears = listeners.empty() ? nullptr : &listeners.back()->Self();
            const Vec3 place = source->Self().Position();
            // With no listener, the sound is heard as if from the world's origin, without any
            // turn.
            const Vec3 offset = ears ? ears->DirectionToLocal(place - ears->Position()) : place;
            // With distances of 5 and 300, a source 152.5 away is halfway and keeps half its gain.
            gain *= 1 - InverseLerp(source->minDistance, source->maxDistance, glm::length(offset));
            // Within minDistance the vector is shorter than 1: at 2 away with a minimum of 5, its
            // length is 0.4.
            direction = ClampLength(offset / std::max(source->minDistance, 1.f), 1);
        }
        if (gain > 1e-4f) audible.push_back({source.Get(), {gain, source->pitch, source->loop, direction}});
    }
    // Being stable, the sort lets the same sources win among equal gains from frame to frame,
    // instead of passing voices back and forth.
    std::ranges::stable_sort(audible, std::greater{}, [](const Audible& each) { return each.settings.gain; });
    audible.resize(std::min(audible.size(), voices.size()));
    return audible;
}

void SoundOutput::AssignVoices(const std::vector<Audible>& audible) {
    // Voices are freed before any are claimed. Those still busy then belong to listed sources, and
    // the list is no longer than the table, so the search for a free voice below always finds one.
    // A destroyed source is not in the list, so its playCount is not touched.
    for (int index = 0; Voice & voice : voices) {
        const bool wanted = std::ranges::find(audible, voice.source.Get(), &Audible::source) != audible.end();
        // A changed playCount means that Play was called again, so the voice must restart although
        // its source is the same.
        if (voice.busy && (!wanted || voice.playCount != voice.source->playCount)) {
            device->Stop(index);
            voice = {};
        }
        ++index;
    }
    for (const auto& [source, settings] : audible) {
        auto voice = std::ranges::find(voices, Ref{source}, &Voice::source);
        if (voice == voices.end()) voice = std::ranges::find(voices, false, &Voice::busy);
        const auto index = static_cast<int>(voice - voices.begin());
        // The settings go first, so that a voice does not begin with those of its last sound.
        device->Adjust(index, settings);
        if (!voice->busy) device->Start(index, source->sounding, source->position);
        *voice = {source, source->playCount, true};
    }
}

}  // namespace Engine
