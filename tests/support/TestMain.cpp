#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include "engine/core/Log.h"

namespace {

/// The game logs an exception and goes on; a test must not. One that provokes a fault takes it from the log itself.
class FaultWatcher : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : Engine::Log::TakeFaults()) ADD_FAILURE() << fault;
    }
};

/// The graphics driver keeps caches until the process ends, and the suppressions in leaks.txt name it. Once the window
/// closes, the driver is unloaded and its allocations can no longer be told from ours, so keep it loaded.
void KeepTheGraphicsDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    void* vendor = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    if (!vendor) return;
    Dl_info info{};
    if (dladdr(dlsym(vendor, "__egl_Main"), &info) == 0 || !info.dli_fname) return;
    const std::filesystem::path drivers = std::filesystem::path(info.dli_fname).parent_path() / "dri";
    for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"})
        dlopen((drivers / driver).c_str(), RTLD_NOW | RTLD_NODELETE);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    KeepTheGraphicsDriverLoaded();
    if (!std::getenv("QUORVAL_VERBOSE")) Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FaultWatcher>().release());
    return RUN_ALL_TESTS();
}
