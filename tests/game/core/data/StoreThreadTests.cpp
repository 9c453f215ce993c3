// The file store's background writer at work while the game thread saves, reads and flushes (run under
// ThreadSanitizer by the tsan preset): each read sees the last text provided, and failed writes are logged from the
// writer while the game thread reads the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/Files.h"
#include "game/core/data/DatabaseManager.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::DatabaseManager;

TEST(StoreThreads, TheGameThreadSavesAndReadsWhileTheWriterWritesAndLogs) {
    std::string pattern = (fs::temp_directory_path() / "ironstride-threads-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::atomic<int> writes = 0;
    {
        testing_support::LogCapture log;
        // Every seventh write fails, so that the writer logs while the game thread works.
        DatabaseManager store(folder, [&](const fs::path& path, std::string_view text, std::string* error) {
            if (++writes % 7 == 0) {
                if (error) *error = "the disk is full";
                return false;
            }
            return engine::Files::WriteAllAtomic(path, text, error);
        });
        std::size_t errorsSeen = 0;
        for (int i = 0; i < 400; ++i) {
            const std::string key = "Record" + std::to_string(i % 5);
            const std::string text = std::to_string(i);
            store.Provide(key, text);
            EXPECT_TRUE(store.Contain(key));
            EXPECT_EQ(store.Receive(key), text);
            errorsSeen = std::max(errorsSeen, log.Errors().size());
            if (i % 50 == 49) store.Flush();
        }
        // The game thread reads the log while the writer may be writing to it.
        for (int i = 0; i < 70; ++i) store.Provide("Last" + std::to_string(i), "text");
        while (log.CountErrors("Cannot save \"Last") == 0) std::this_thread::yield();
        store.Flush();
        EXPECT_GT(log.CountErrors("Cannot save"), 0);
        EXPECT_GE(log.Errors().size(), errorsSeen);
    }
    EXPECT_GE(writes.load(), 8);
    fs::remove_all(folder);
}

}  // namespace
