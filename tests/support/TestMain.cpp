#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

/// The game logs an exception and goes on; a test must not. One that provokes a fault takes it from the log itself.
class FaultWatcher : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : Engine::Log::TakeFaults()) ADD_FAILURE() << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QUORVAL_VERBOSE")) Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FaultWatcher>().release());
    return RUN_ALL_TESTS();
}
