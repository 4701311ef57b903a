/*
 * Renders one sound recipe, with the instruments it names, to a WAV file; it exits with 2 on a
 * wrong argument count and 1 on any reported failure.
 */
#include <fmt/format.h>

#include "engine/core/Files.h"
#include "tools/sound/Renderer.h"

int main(int argc, char** argv) {
    using namespace Engine;
    // The program's own name and three paths.
    if (argc != 4) {
        fmt::print(stderr, "Usage: quorval-synth INSTRUMENTS.json RECIPE.sound.json OUTPUT.wav\n");
        return 2;
    }
    try {
        // Part of the build, which any user of the machine may run.
        Files::WriteAtomically(argv[3], Synth::RenderWav(Synth::Recipe::Read(Json::Load(argv[2]), Json::Load(argv[1]))),
                               Files::Readers::Everyone);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return 1;
    }
    return 0;
}
