#pragma once

namespace Quorval {

/// The options of this device. A setter takes effect at once, but nothing is kept until `SaveSettings`.
class IGameOptionsService {
public:
    virtual ~IGameOptionsService() = default;

    /// Linear, from 0 to 1.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// The index of the renderer's quality level.
    virtual int GraphicsQuality() const = 0;
    virtual void SetGraphicsQuality(int quality) = 0;
    /// 0 for 30 frames a second, 1 for 60.
    virtual int Framerate() const = 0;
    virtual void SetFramerate(int framerate) = 0;
    /// A factor on the camera's drag.
    virtual float Sensetivity() const = 0;
    virtual void SetSensetivity(float sensetivity) = 0;

    virtual void SaveSettings() = 0;
};

}  // namespace Quorval
