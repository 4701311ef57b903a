#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"

namespace Engine {

/// OpenAL: a device with a fixed number of voices.
class SoundDevice {
public:
    static constexpr int VoiceCount = 48;
    static constexpr int RecordingRate = 32'000;

    struct VoiceSettings {
        float gain;
        float pitch;
        bool loop;
        Vec3 direction;  ///< As the listener sees it; shorter than 1 when the sound is all around.
    };

    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that is heard only through Render.
    static std::unique_ptr<SoundDevice> OpenRecorder();

    struct Handles;
    explicit SoundDevice(const Handles& opened);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void Start(int voice, const Asset<SoundClip>& clip, float fromSeconds);
    void Adjust(int voice, const VoiceSettings& settings);
    void Stop(int voice);
    /// Appends that many left and right pairs.
    void Render(int frames, std::vector<float>& samples);

private:
    std::unique_ptr<Handles> handles;
    unsigned voices[VoiceCount]{};
    std::map<Asset<SoundClip>, unsigned> buffers;
};

}  // namespace Engine
