#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/SoundDevice.h"
#include "engine/scene/Module.h"

namespace Engine {

class SoundListener;
class SoundSource;

/// Moves the playing sources on, and gives the loudest of them the device's voices.
class SoundOutput : public Module {
public:
    SoundOutput();

    void Add(SoundSource& source);
    void Add(SoundListener& listener);

    /// From now on the mix is recorded, frame by frame, instead of played.
    void StartRecording();
    /// The left and right pairs since the last call.
    std::vector<float> TakeRecording() { return std::exchange(recorded, {}); }

private:
    struct Voice {
        Ref<SoundSource> source;
        unsigned playCount = 0;
        bool busy = false;
    };

    struct Audible {
        SoundSource* source;
        SoundDevice::VoiceSettings settings;
    };

    void EndFrame() override;
    std::vector<Audible> FindAudible();
    void AssignVoices(const std::vector<Audible>& audible);

    std::unique_ptr<SoundDevice> device;
    std::vector<Ref<SoundSource>> sources;
    std::vector<Ref<SoundListener>> listeners;
    std::array<Voice, SoundDevice::VoiceCount> voices;
    std::vector<float> recorded;
    bool recording = false;
    double lastTime;
};

}  // namespace Engine
