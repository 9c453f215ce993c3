// The file store when the file system fails it: whichever call of a save fails, each record and each previous
// generation is left wholly old or wholly new, the failure is an error line, the store answers the text it could not
// write, and its retry brings every key up to date once the file system works again.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "game/core/data/DatabaseManager.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::DatabaseManager;

// The system's calls, but the Nth of them (counted from 1, over every kind) fails with EIO; it notes which it was.
class FailNth : public engine::Files::Calls {
public:
    explicit FailNth(int n) : _failAt(n) {}

    bool Failed() const { return _failed.load() != nullptr; }
    const char* FailedCall() const { return _failed.load(); }

    int OpenToWrite(const char* path) const override { return Fails("open") ? -1 : Calls::OpenToWrite(path); }
    int OpenFolder(const char* path) const override { return Fails("open folder") ? -1 : Calls::OpenFolder(path); }
    long Write(int fd, const char* data, std::size_t size) const override {
        // Every write call is a short one, so that a text is written in several calls and each of them may fail.
        return Fails("write") ? -1 : Calls::Write(fd, data, size > 7 ? size / 2 : size);
    }
    int Sync(int fd) const override { return Fails("sync") ? -1 : Calls::Sync(fd); }
    int Close(int fd) const override {
        // A failed close still releases the descriptor, as close(2) does.
        if (Fails("close")) {
            Calls::Close(fd);
            return -1;
        }
        return Calls::Close(fd);
    }
    int Rename(const char* from, const char* to) const override {
        return Fails("rename") ? -1 : Calls::Rename(from, to);
    }
    int Link(const char* from, const char* to) const override { return Fails("link") ? -1 : Calls::Link(from, to); }
    int Unlink(const char* path) const override { return Fails("unlink") ? -1 : Calls::Unlink(path); }

private:
    bool Fails(const char* call) const {
        if (++_count != _failAt) return false;
        _failed = call;
        errno = EIO;
        return true;
    }
    const int _failAt;
    mutable std::atomic<int> _count = 0;
    mutable std::atomic<const char*> _failed = nullptr;
};

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ironstride-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::optional<std::string> FileText(const std::string& key) const {
        return engine::Files::ReadAll(folder / (key + ".database"));
    }
    std::optional<std::string> PreviousText(const std::string& key) const {
        return engine::Files::ReadAll(folder / (key + ".database.previous"));
    }
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".database") && !name.ends_with(".database.previous")) found.push_back(name);
        }
        return found;
    }

    fs::path folder;
};

TEST_F(StoreFaults, WhicheverFileCallOfASaveFailsEachRecordIsWhollyOldOrNewAndTheFailureIsAnErrorLine) {
    // Records of several sizes, the last one absent before: a failed first save leaves no file at all.
    const std::vector<std::string> keys = {"Inventory", "Levels", "RightHand"};
    const std::vector<std::string> old = {R"({"$type":"Items","$values":[]})", "[1,2]", ""};
    const std::vector<std::string> fresh = {std::string(5000, 'i'), "[1,2,3]", "RailGun"};
    int failures = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        fs::remove_all(folder);
        {
            DatabaseManager store(folder);
            for (std::size_t k = 0; k + 1 < keys.size(); ++k) store.Provide(keys[k], old[k]);
        }
        const auto calls = std::make_shared<FailNth>(n);
        testing_support::LogCapture log;
        {
            DatabaseManager store(folder, [calls](const fs::path& path, std::string_view text, std::string* error) {
                return engine::Files::WriteAllAtomic(path, text, error, *calls);
            });
            for (std::size_t k = 0; k < keys.size(); ++k) store.Provide(keys[k], fresh[k]);
            store.Flush();
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const std::optional<std::string> text = FileText(keys[k]);
                const std::optional<std::string> previous = PreviousText(keys[k]);
                if (k + 1 < keys.size()) {
                    EXPECT_TRUE(text == old[k] || text == fresh[k]) << keys[k] << " holds " << text.value_or("nothing");
                    EXPECT_TRUE(!previous || previous == old[k]) << keys[k] << " was " << *previous;
                } else {
                    EXPECT_TRUE(!text || text == fresh[k]) << keys[k] << " holds " << *text;
                    EXPECT_FALSE(previous) << keys[k] << " was " << *previous;
                }
                // The store answers what it was given, written or not.
                EXPECT_EQ(store.Receive(keys[k]), fresh[k]);
                EXPECT_TRUE(store.Contain(keys[k]));
            }
        }
        // The store's last flush tried the failed write again, and the file system let it through.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(FileText(keys[k]), fresh[k]) << "failed " << (calls->Failed() ? calls->FailedCall() : "none");
            if (k + 1 < keys.size()) EXPECT_EQ(PreviousText(keys[k]), old[k]);
        }
        if (!calls->Failed()) {
            // Past the last call of the saves: all of them are written and nothing is reported.
            EXPECT_GT(n, 3 * 6);
            for (std::size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(FileText(keys[k]), fresh[k]);
            EXPECT_TRUE(log.Errors().empty());
            break;
        }
        const std::string call = calls->FailedCall();
        if (log.Errors().empty()) {
            // Only a failure after the rename goes unreported (syncing the folder): the new text is in place.
            for (std::size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(FileText(keys[k]), fresh[k]) << "failed " << call;
        } else {
            ++failures;
            EXPECT_EQ(log.Errors().size(), 1u) << "failed " << call;
            EXPECT_EQ(log.CountErrors("Cannot save"), 1) << "failed " << call;
        }
        EXPECT_TRUE(Leftovers().empty()) << "failed " << call;

        // The next start saves every key again.
        {
            DatabaseManager store(folder);
            for (std::size_t k = 0; k < keys.size(); ++k) store.Provide(keys[k], fresh[k] + "!");
        }
        for (std::size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(FileText(keys[k]), fresh[k] + "!");
        EXPECT_TRUE(Leftovers().empty());
        ASSERT_LT(n, 1000);
    }
    EXPECT_GT(failures, 10);
}

}  // namespace
