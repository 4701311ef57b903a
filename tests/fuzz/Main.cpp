/*
 * Passes each libFuzzer input to the target that a macro selects at build time, logging only
 * errors.
 */
#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Net::Fuzz::QUORVAL_FUZZ_TARGET({data, size});
    return 0;
}
