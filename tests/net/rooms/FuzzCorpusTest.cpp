/*
 * Runs the fuzz targets over the stored inputs of their corpus folders, as ordinary tests that
 * fail if a target throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/fuzz/FuzzTargets.h"

namespace Net {
namespace {

void Replay(std::string_view target, void (*run)(ByteSpan)) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUORVAL_FUZZ_CORPUS) / target)) {
        const std::string input = Engine::Files::Read(file).value();
        EXPECT_NO_THROW(run(Bytes(input.begin(), input.end()))) << file;
        ++inputs;
    }
    // A corpus folder without files would otherwise pass having tested nothing.
    EXPECT_GT(inputs, 0);
}

TEST(FuzzCorpus, Codec) {
    Replay("codec", Fuzz::Codec);
}
TEST(FuzzCorpus, Filter) {
    Replay("filter", Fuzz::Filter);
}
TEST(FuzzCorpus, Hub) {
    Replay("hub", Fuzz::Hub);
}

}  // namespace
}  // namespace Net
