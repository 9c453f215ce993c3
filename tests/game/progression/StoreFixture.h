#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/base/Files.h"
#include "engine/injection/Container.h"
#include "game/Registration.h"
#include "game/core/data/DatabaseManager.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace progression_testing {

namespace fs = std::filesystem;

// The texts written to each key's file, in order, noted on the file store's writer thread.
class WriteLog {
public:
    void Note(const fs::path& path, std::string_view text) {
        std::lock_guard lock(_mutex);
        _writes.emplace_back(path.stem().string(), std::string(text));
    }
    // How many times the key's file was written.
    int Count(std::string_view key) const {
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& write : _writes) n += write.first == key ? 1 : 0;
        return n;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _writes.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _writes;
};

// The real engine and file store over a fresh saves folder, with a container built as the root scope builds its
// own: the file store first, then each installer in order. Stop and Start again is a restart of the game.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        // The engine's classes first, as the program registers them.
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        std::string pattern = (fs::temp_directory_path() / "ironstride-progression-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
    }
    ~StoreTest() override {
        Stop();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    engine::Container& Start(const std::vector<std::shared_ptr<engine::IInstaller>>& installers) {
        Stop();
        auto writes = this->writes;
        database = std::make_shared<game::DatabaseManager>(
            folder, [writes](const fs::path& path, std::string_view text, std::string* error) {
                writes->Note(path, text);
                return engine::Files::WriteAllAtomic(path, text, error);
            });
        engine::ContainerBuilder builder(t.registry);
        builder.RegisterInstance(database);
        for (const auto& installer : installers) installer->Install(builder);
        container = builder.Build();
        database->Flush();  // what the start saved is written apart from what a test does next
        return *container;
    }
    // Ends the container, then finishes every write.
    void Stop() {
        container.reset();
        if (database) database->Flush();
        database.reset();
    }

    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }

    // The file's text once every write has finished; "(absent)" without one.
    std::string Record(std::string_view key) {
        if (database) database->Flush();
        return engine::Files::ReadAll(File(key)).value_or("(absent)");
    }
    void WriteRecord(std::string_view key, std::string_view text) { engine::Files::WriteAllAtomic(File(key), text); }
    fs::path File(std::string_view key) const { return folder / (std::string(key) + ".database"); }
    // The file store writes only the newest of the texts waiting for one key, so a test that counts saves finishes
    // the writes after each step.
    int Writes(std::string_view key) {
        if (database) database->Flush();
        return writes->Count(key);
    }

public:
    testing_support::TestWorld t;
    testing_support::LogCapture log;
    fs::path folder;
    std::shared_ptr<WriteLog> writes = std::make_shared<WriteLog>();
    std::shared_ptr<game::DatabaseManager> database;
    std::unique_ptr<engine::Container> container;
};

}  // namespace progression_testing
