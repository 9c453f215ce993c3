#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/Log.h"

namespace {

// A listener that another thread may be calling is not called once RemoveListener has returned, so that its owner
// may go at once (the file store's writer logs from its own thread while tests come and go).
TEST(Log, ARemovedListenerIsNeverCalledAgainFromAnotherThread) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) engine::Log::Info("from the writer");
    });
    for (int i = 0; i < 50; ++i) {
        auto alive = std::make_shared<std::atomic<bool>>(true);
        auto entered = std::make_shared<std::atomic<bool>>(false);
        auto lateCalls = std::make_shared<std::atomic<int>>(0);
        const int id = engine::Log::AddListener([alive, entered, lateCalls](engine::LogLevel, std::string_view) {
            *entered = true;
            // Slow, so that the owner goes while the call is under way unless removing waits for it.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (!*alive) ++*lateCalls;
        });
        while (!*entered) std::this_thread::yield();
        engine::Log::RemoveListener(id);
        *alive = false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        ASSERT_EQ(lateCalls->load(), 0) << "round " << i;
    }
    done = true;
    writer.join();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

}  // namespace
