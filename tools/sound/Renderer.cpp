/*
 * Turns a recipe into the bytes of a 16-bit WAV file. RenderWav makes a float buffer for each
 * channel, and AddNote mixes the notes of the layers into them: an oscillator or noise, then
 * filters, drive and envelope. Reverberation comes next and trimming after it, since the trim
 * folds a loop's tail onto its start and the echoes must be in that tail by then. Encode comes
 * last because it scales by the loudest sample of the finished mix.
 */
#include "tools/sound/Renderer.h"

#include <array>

#include "engine/core/Random.h"

namespace Synth {
namespace {

using Engine::Pi;
using Channel = std::vector<float>;

// Samples per second. The delay lengths in AddReverb are counted in samples, so another rate would
// also change the echo times.
constexpr int Rate = 32'000;
/// Room after the end for releases and reverberation, which a loop folds back onto its start.
constexpr float TailSeconds = 3;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.f) * Rate));
}

/// Rounds off a jump in the wave, which would otherwise alias.
float SoftenJump(float phase, float step) {
    // Draws both sides of the jump to the middle: at phase 0 this gives -1, so the saw is 0 - 1 +
    // 1 = 0, and just below phase 1 it nears 1, so the saw nears 0 there too.
    if (phase < step) return -std::pow(1 - phase / step, 2.f);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2.f) : 0;
}

float Oscillate(Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - SoftenJump(at, step); };
    // FM can push the phase below 0 or past 1; -0.25 becomes 0.75.
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return saw(phase);
        // Two saws half a turn apart differ by a constant: -0.5 - 0.5 = -1 at phase 0.25, and 0.5
        // + 0.5 = 1 at 0.75.
        case Wave::Square: return saw(phase) - saw(std::fmod(phase + 0.5f, 1.f));
        default: return std::sin(2 * Pi * phase);
    }
}

/// A two-pole state-variable filter.
class Filter {
public:
    void Feed(float input, float cutoff, float resonance) {
        // The cutoff is held below half the rate, where the tangent would run to infinity.
        const float g = std::tan(Pi * std::min(cutoff / Rate, 0.48f));
        const float damping = 1.414f * (1 - resonance);
        high = (input - (damping + g) * first - second) / (1 + g * (g + damping));
        const float band = g * high + first;
        low = g * band + second;
        first = g * high + band;
        second = g * band + low;
    }

    float low = 0;
    float high = 0;

private:
    // The filter's memory from one sample to the next, which is why AddNote makes new filters for
    // each note.
    float first = 0;
    float second = 0;
};

float Envelope(const Layer& layer, const Note& note, float time) {
    // The release begins at the note's length: with a length of 1 and a release of 0.03, the level
    // is half at 1.015 seconds.
    float level = std::min(time / layer.attack, 1.f) * Engine::Clamp01(1 - (time - note.length) / layer.release);
    if (layer.decay > 0) level *= std::exp(-std::max(time - layer.attack, 0.f) / layer.decay);
    return level * (1 - layer.tremoloDepth * (0.5f - 0.5f * std::cos(2 * Pi * layer.tremoloRate * time)));
}

void AddNote(const Layer& layer, const Note& note, Engine::Random& noise, std::vector<Channel>& channels) {
    const float spread = std::exp2(layer.detune / 1200);
    const std::size_t start = Samples(note.start);
    const std::size_t end = std::min(start + Samples(note.length + layer.release), channels[0].size());
    Filter lowpass, highpass;
    // Counted in turns and left to grow, because wrapping it at 1 would make oscillators at
    // fractional ratios jump.
    double phase = 0;
    for (std::size_t i = start; i < end; ++i) {
        const float time = static_cast<float>(i - start) / Rate;
        const float envelope = Envelope(layer, note, time);
        const float step = layer.pitch.At(time) * note.pitch / Rate;
        const auto turn = [phase](float ratio) { return static_cast<float>(std::fmod(phase * ratio, 1)); };
        const float bend = layer.fmDepth > 0 ? layer.fmDepth * envelope * std::sin(2 * Pi * turn(layer.fmRatio)) : 0;
        float value = layer.wave == Wave::Noise ? noise.Range(-1.f, 1.f) : Oscillate(layer.wave, turn(1) + bend, step);
        if (layer.detune > 0) value = 0.6f * (value + Oscillate(layer.wave, turn(spread) + 0.3f, step));
        phase += step;

        if (layer.lowpass.from > 0) {
            lowpass.Feed(value, layer.lowpass.At(time), layer.resonance);
            value = lowpass.low;
        }
        if (layer.highpass.from > 0) {
            highpass.Feed(value, layer.highpass.At(time), 0);
            value = highpass.high;
        }
        // Drive comes before the envelope, so the distortion does not lessen as the note fades.
        if (layer.drive > 0) value = std::tanh(value * (1 + layer.drive));
        value *= envelope * layer.gain * note.gain;
        // Pan lowers the far side and leaves the near one: 0.5 gives 0.5 on the left and 1 on the
        // right.
        channels[0][i] += value * std::min(1 - layer.pan, 1.f);
        if (channels.size() > 1) channels[1][i] += value * std::min(1 + layer.pan, 1.f);
    }
}

/// Parallel damped echoes, smeared by two all-pass stages. `skew` makes the channels differ.
void AddReverb(Channel& channel, float amount, std::size_t skew) {
    Channel wet(channel.size());
    for (const std::size_t base : {1117, 1283, 1429, 1613, 1789, 1949}) {
        Channel line(base + skew);
        float damped = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // Holds what was written one line length ago, so it must be read before the new value
            // replaces it.
            float& echo = line[i % line.size()];
            wet[i] += echo / 6;
            damped += 0.6f * (echo - damped);
            echo = channel[i] + 0.78f * damped;
        }
    }
    for (const std::size_t base : {347, 113}) {
        Channel line(base + skew);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& delayed = line[i % line.size()];
            const float fed = wet[i] + 0.5f * delayed;
            wet[i] = delayed - 0.5f * fed;
            delayed = fed;
        }
    }
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

void Trim(Channel& channel, const Recipe& recipe) {
    const std::size_t length = Samples(recipe.length);
    // A quarter of a short sound, so 0.4 seconds fade over 0.1, and at most 0.25 seconds of a long
    // one.
    const std::size_t fade = std::min(length / 4, Samples(0.25f));
    if (recipe.loop) {
        // The modulo lets a tail longer than the loop wrap round several times.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    } else {
        for (std::size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    channel.resize(length);
}

std::string Encode(const std::vector<Channel>& channels, float level) {
    // Not 0, so that silence does not divide by zero.
    float peak = 1e-6f;
    for (const Channel& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    std::string bytes;
    const auto put = [&bytes](std::size_t value, int count) {
        // Lowest byte first, as WAV wants it: 32000 is 0x7D00 and goes out as 00 7D.
        for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    const std::size_t frameBytes = 2 * channels.size();
    const std::size_t dataBytes = frameBytes * channels[0].size();
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, count] : std::initializer_list<std::pair<std::size_t, int>>{
             {16, 4}, {1, 2}, {channels.size(), 2}, {Rate, 4}, {Rate * frameBytes, 4}, {frameBytes, 2}, {16, 2}}) {
        put(value, count);
    }
    bytes += "data";
    put(dataBytes, 4);
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        // One peak serves both channels, which keeps their balance.
        for (const Channel& channel : channels) put(std::lround(channel[i] / peak * std::min(level, 0.98f) * 32767), 2);
    }
    return bytes;
}

}  // namespace

std::string RenderWav(const Recipe& recipe) {
    std::vector channels(recipe.stereo ? 2 : 1, Channel(Samples(recipe.length + (recipe.loop ? TailSeconds : 0))));
    // The notes share one generator, so adding a noise note changes the noise of those after it.
    Engine::Random noise{7};
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : layer.notes) AddNote(layer, note, noise, channels);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (recipe.reverb > 0) AddReverb(channels[i], recipe.reverb, 31 * i);
        Trim(channels[i], recipe);
    }
    return Encode(channels, recipe.level);
}

}  // namespace Synth
