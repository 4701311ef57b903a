/*
 * Checks a worker thread that runs jobs in order between an entering and a leaving function. Run
 * waits for a result, Post hands a job over, and an exception in a posted job surfaces in a later
 * call on the posting thread.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/DriverThread.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace Engine::Gl {
namespace {

TEST(DriverThread, RunsEverythingInOrderOnOneOtherThreadBetweenEnteringAndLeaving) {
    std::vector<std::string> steps;
    std::thread::id worker;
    {
        DriverThread thread{[&] {
                                worker = std::this_thread::get_id();
                                steps.emplace_back("enter");
                            },
                            [&] { steps.emplace_back("leave"); }};
        thread.Post([&] { steps.emplace_back("first"); });
        EXPECT_EQ(thread.Run([&] {
            EXPECT_EQ(std::this_thread::get_id(), worker);
            steps.emplace_back("second");
            return 42;
        }),
                  42);
        thread.Post([&] { steps.emplace_back("third"); });
    }
    // The closed scope has finished the queued jobs and the leaving function, so both variables
    // can be read here without a lock.
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(steps, (std::vector<std::string>{"enter", "first", "second", "third", "leave"}));
}

TEST(DriverThread, HoldsOneFrameAtATime) {
    DriverThread thread{[] {}, [] {}};
    std::atomic<bool> released = false, done = false;
    thread.Post([&] {
        // Waits a while for a release that must not come before the next frame is handed over.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (!released && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        done = true;
    });
    // Blocks until the first job ends. That job must end by its own time limit, because the
    // release comes only after this call returns.
    thread.Post([] {});
    EXPECT_TRUE(done) << "The next frame was handed over before the one before it was drawn";
    released = true;
    thread.Wait();
}

TEST(DriverThread, AFailureIsThrownOnceToTheGameAndTheThreadGoesOn) {
    DriverThread thread{[] {}, [] {}};
    thread.Post([] { throw std::runtime_error("no shader"); });
    EXPECT_THROW(thread.Wait(), std::runtime_error);
    EXPECT_NO_THROW(thread.Wait());

    thread.Post([] { throw std::runtime_error("no texture"); });
    // Handing over the next job reports the failure of the one before; the Run that follows shows
    // that the worker survived it.
    EXPECT_THROW(thread.Post([] {}), std::runtime_error);
    EXPECT_EQ(thread.Run([] { return 7; }), 7);
    EXPECT_THROW(thread.Run([]() -> int { throw std::runtime_error("lost context"); }), std::runtime_error);
}

}  // namespace
}  // namespace Engine::Gl
