#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The build-time synthesiser. docs/sound.md describes the recipes.
namespace Synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A value that glides from `from` to `to`, most of the way in `seconds`.
struct Sweep {
    float At(float time) const;

    float from = 0;
    float to = 0;
    float seconds = 1;
};

struct Note {
    float start;
    float length;
    float pitch;  ///< Multiplies the layer's; a named note's is its frequency.
    float gain;
};

struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch{1, 1};
    Sweep lowpass;  ///< 0 is off.
    Sweep highpass;
    float resonance = 0;
    float gain = 1;
    float pan = 0;
    float attack = 0.002f;
    float decay = 0;  ///< Seconds to fall to about a third; 0 holds the level.
    float release = 0.03f;
    float drive = 0;
    float detune = 0;  ///< Cents between two oscillators.
    float fmRatio = 0;
    float fmDepth = 0;
    float tremoloRate = 0;
    float tremoloDepth = 0;
    std::vector<Note> notes;
};

struct Recipe {
    static Recipe Read(const Engine::Json& json, const Engine::Json& instruments);

    float length = 0;
    float level = 0.8f;
    float reverb = 0;
    bool loop = false;
    bool stereo = false;
    std::vector<Layer> layers;
};

}  // namespace Synth
