/*
 * Turns a recipe in JSON into layers of timed notes for the renderer. Recipe::Read settles the
 * length of a beat first, then reads each layer together with its timing, and finally converts
 * that timing from beats to seconds. A layer's instrument is read as a layer of its own, whose
 * values the layer may override. Unknown keys, waves and notes fail at the JSON value that holds
 * them, so a misspelling is not passed over.
 */
#include "tools/sound/Recipe.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/EnumName.h"

namespace Synth {
namespace {

using Engine::Json;

/// When a layer sounds.
struct Timing {
    // Start, length and step are in beats until they are multiplied by the length of one.
    float at = 0;
    // Used only by a layer without notes; 0 means up to the end of the recipe.
    float length = 0;
    float step = 0.25f;
    // Whole passes over the notes; a fraction is cut off, so 2.5 plays them twice.
    float repeat = 1;
    float octave = 0;
    std::optional<Json> notes;
};

// A plain number is a constant, with both ends equal; an array gives start, end and seconds.
Sweep ReadSweep(const Json& json) {
    if (json.IsNumber()) return {json.Float(), json.Float()};
    return {json[0].Float(), json[1].Float(), json[2].Float()};
}

void ReadLayer(const Json& json, const Json& instruments, Layer& layer, Timing& timing) {
    const std::map<std::string_view, float*> numbers{{"resonance", &layer.resonance},
                                                     {"gain", &layer.gain},
                                                     {"pan", &layer.pan},
                                                     {"attack", &layer.attack},
                                                     {"decay", &layer.decay},
                                                     {"release", &layer.release},
                                                     {"drive", &layer.drive},
                                                     {"detune", &layer.detune},
                                                     {"fmRatio", &layer.fmRatio},
                                                     {"fmDepth", &layer.fmDepth},
                                                     {"tremoloRate", &layer.tremoloRate},
                                                     {"tremoloDepth", &layer.tremoloDepth},
                                                     {"at", &timing.at},
                                                     {"length", &timing.length},
                                                     {"step", &timing.step},
                                                     {"repeat", &timing.repeat},
                                                     {"octave", &timing.octave}};
    const std::map<std::string_view, Sweep*> sweeps{
        {"pitch", &layer.pitch}, {"lowpass", &layer.lowpass}, {"highpass", &layer.highpass}};

    // Applied before the layer's own keys, wherever it stands among them, so that those win. An
    // instrument may build on another in the same way.
    if (const auto name = json.Find("instrument")) ReadLayer(instruments[name->String()], instruments, layer, timing);
    for (const auto& [key, value] : json.Members()) {
        if (numbers.contains(key)) {
            *numbers.at(key) = value.Float();
        } else if (sweeps.contains(key)) {
            *sweeps.at(key) = ReadSweep(value);
        } else if (key == "notes") {
            timing.notes = value;
        } else if (key == "wave") {
            const auto wave = Engine::EnumFromName<Wave>(value.String());
            if (!wave) value.Fail("unknown wave");
            layer.wave = *wave;
        } else if (key != "instrument") {
            value.Fail("unknown key");
        }
    }
}

/// "A4" is 440; "F#3" and "Bb2" work too.
float Frequency(const std::string& name, const Json& place) {
    // The index of a letter is its distance from C in semitones: D is 2, F is 5, A is 9. The dots
    // stand for the black keys.
    const auto semitone = std::string_view{"C.D.EF.G.A.B"}.find(name[0]);
    if (semitone == std::string_view::npos || name.size() < 2 || !std::isdigit(name.back()))
        place.Fail("unknown note " + name);
    // A4 gives 9 + 0 - 9 = 0, so 440. F#3 gives 5 + 1 - 12 - 9 = -15, about 185. Bb2 gives 11 - 1
    // - 24 - 9 = -23, about 116.5.
    const int fromA4 = static_cast<int>(semitone) + (name[1] == '#') - (name[1] == 'b') + (name.back() - '4') * 12 - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

// Accepts one string or an array of them, read as one run of words; bar lines are only for the
// eye.
std::vector<std::string> Words(const Json& json) {
    std::vector<std::string> words;
    for (const Json& line : json.IsArray() ? json.Items() : std::vector{json}) {
        std::istringstream stream{line.String()};
        for (std::string word; stream >> word;) {
            if (word != "|") words.push_back(word);
        }
    }
    return words;
}

// Each word takes one step. With a beat of 0.5 s and a step of 0.25, "C4+E4 - . G4" sounds the
// chord from 0 for 0.25 s, rests for one step, and starts G4 at 0.375 s.
std::vector<Note> ReadNotes(const Timing& timing, float beat) {
    std::vector<Note> notes;
    const float step = timing.step * beat;
    const std::vector<std::string> words = Words(*timing.notes);
    std::size_t held = 0;  // The notes from here on are still sounding.
    // The index runs on through the repeats, so time does too, and a "-" that opens a later pass
    // prolongs the end of the one before.
    for (std::size_t i = 0; i < words.size() * static_cast<std::size_t>(timing.repeat); ++i) {
        const std::string& word = words[i % words.size()];
        if (word == "-") {
            for (std::size_t n = held; n < notes.size(); ++n) notes[n].length += step;
            continue;
        }
        // After a rest this equals the number of notes, so a "-" that follows prolongs nothing.
        held = notes.size();
        // A rest becomes an empty chord, which yields no names but still uses up its step.
        std::istringstream chord{word == "." ? "" : word};
        for (std::string name; std::getline(chord, name, '+');) {
            const bool hit = name == "x" || name == "o";
            // A hit has no note name and takes 1 as its pitch, which the octave still scales.
            const float pitch = (hit ? 1 : Frequency(name, *timing.notes)) * std::exp2(timing.octave);
            notes.push_back({timing.at * beat + static_cast<float>(i) * step, step, pitch, name == "o" ? 0.45f : 1});
        }
    }
    return notes;
}

}  // namespace

float Sweep::At(float time) const {
    // Equal ends return early, so a constant needs no duration. Otherwise the gap shrinks
    // exponentially: from 800 to 200 it starts at 800, is near 230 after the given seconds, and
    // keeps closing in.
    return from == to ? to : to + (from - to) * std::exp(-3 * time / seconds);
}

Recipe Recipe::Read(const Json& json, const Json& instruments) {
    Recipe recipe;
    // Without a tempo a beat is one second; a tempo of 120 makes it 0.5.
    float beat = 1;
    // A pass of its own, because the tempo may stand after the length or the layers, which both
    // depend on it.
    for (const auto& [key, value] : json.Members()) {
        if (key == "tempo") {
            beat = 60 / value.Float();
        } else if (key == "level") {
            recipe.level = value.Float();
        } else if (key == "reverb") {
            recipe.reverb = value.Float();
        } else if (key == "loop") {
            recipe.loop = value.Bool();
        } else if (key == "stereo") {
            recipe.stereo = value.Bool();
        } else if (key != "length" && key != "layers") {
            value.Fail("unknown key");
        }
    }
    recipe.length = json["length"].Float() * beat;
    // The limits are in seconds, after the tempo is applied.
    if (recipe.length < 0.01f || recipe.length > 600) json["length"].Fail("out of range");

    for (const Json& item : json["layers"].Items()) {
        Layer& layer = recipe.layers.emplace_back();
        Timing timing;
        ReadLayer(item, instruments, layer, timing);
        // At tempo 120 a recipe of 8 beats lasts 4 s, and a layer at beat 2 without a length gets
        // the remaining 3 s.
        const float length = timing.length > 0 ? timing.length * beat : recipe.length - timing.at * beat;
        layer.notes = timing.notes ? ReadNotes(timing, beat) : std::vector<Note>{{timing.at * beat, length, 1, 1}};
    }
    return recipe;
}

}  // namespace Synth
