/*
 * Tests a store that keeps one text per key in a file named after the key, takes new texts at once
 * and writes them out later. Provide queues a text, Receive returns the latest one whether or not
 * it is on disk, and Flush or the destructor finishes the pending writes. The fixture gives each
 * test a fresh temporary folder and can put a gate in front of the file writer, which makes the
 * time between providing and writing observable. Failed writes, refused keys, previous generations
 * and copies of unreadable records are covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "game/core/data/DatabaseManager.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::DatabaseManager;

// Must match the error line that the store logs when it is asked to read a key it does not have.
constexpr std::string_view MissingKey = "Provided key is not exist in database";

// Holds the store's writes until opened, then passes them to the real atomic writer, noting each text written.
class Gate {
public:
    // There is no way to shut the gate again: once open, later writes pass straight through.
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    std::vector<std::string> Written() const {
        std::lock_guard lock(_mutex);
        return _written;
    }
    // The returned writer shares ownership of the gate, so the gate lives as long as the store may
    // still call it.
    static DatabaseManager::FileWriter WriterThrough(std::shared_ptr<Gate> gate) {
        return [gate](const fs::path& path, std::string_view text, std::string* error) {
            std::unique_lock lock(gate->_mutex);
            gate->_changed.wait(lock, [&] { return gate->_open; });
            // Copies the text, as the view is only lent for the call. It is noted when it passes
            // the gate, whether or not the write then succeeds.
            gate->_written.emplace_back(text);
            // Released before the disk is touched, so that Open and Written do not wait for a file
            // operation.
            lock.unlock();
            return engine::Files::WriteAllAtomic(path, text, error);
        };
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    std::vector<std::string> _written;
};

// Owns the store and its temporary folder. The store is optional so that a test can end it at a
// chosen moment or replace it, as a restart of the program would.
class DatabaseManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ironstride-store-XXXXXX").string();
        // mkdtemp replaces the six X in place and creates the folder, so `pattern` holds the real
        // path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only named here, not created: making it is left to the store.
        folder = root / "saves";
    }
    // The order matters: the store's destructor finishes pending writes, so the gate has to be
    // open before it runs, and the folder may go only after the last write.
    void TearDown() override {
        if (gate) gate->Open();  // never leave the writer blocked behind a failed expectation
        store.reset();
        fs::remove_all(root);
    }

    // emplace destroys the store held before it constructs the new one, so an earlier store
    // finishes its writes first and references to it end here.
    DatabaseManager& Open() { return store.emplace(folder); }
    DatabaseManager& OpenGated() {
        gate = std::make_shared<Gate>();
        return store.emplace(folder, Gate::WriterThrough(gate));
    }
    // No value means that there is no such file, which differs from the empty text of an empty
    // file.
    std::optional<std::string> FileText(std::string_view key) const {
        return engine::Files::ReadAll(folder / (std::string(key) + ".database"));
    }
    // Bare file names in no particular order, so callers compare the count or a single entry.
    std::vector<fs::path> Entries(const fs::path& where) const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(where)) entries.push_back(entry.path().filename());
        return entries;
    }

    testing_support::LogCapture log;
    fs::path root;
    fs::path folder;
    std::shared_ptr<Gate> gate;
    std::optional<DatabaseManager> store;
};

// An empty text is a record like any other: it has a file, Contain finds it, and reading it logs
// nothing.
TEST_F(DatabaseManagerTest, KeepsEachTextExactlyInItsOwnFileAcrossRestarts) {
    const std::string record = R"({"Money":120,"Name":"Größe ✓"})";
    DatabaseManager& first = Open();
    EXPECT_TRUE(fs::is_directory(folder));
    first.Provide("Inventory", record);
    first.Provide("LeftHand", "");
    first.Flush();

    EXPECT_EQ(FileText("Inventory"), record);  // UTF-8 as given: no byte-order mark, nothing added
    EXPECT_EQ(FileText("LeftHand"), "");
    EXPECT_FALSE(fs::exists(folder / "Inventory.database.tmp"));

    DatabaseManager& second = Open();
    EXPECT_TRUE(second.Contain("Inventory"));
    EXPECT_TRUE(second.Contain("LeftHand"));
    EXPECT_EQ(second.Receive("Inventory"), record);
    EXPECT_EQ(second.Receive("LeftHand"), "");
    EXPECT_TRUE(log.Errors().empty());
}

// With the gate shut nothing can reach the disk, so these reads have to be answered from the texts
// still waiting.
TEST_F(DatabaseManagerTest, APendingTextIsSeenAtOnceBeforeItsFileIsWritten) {
    DatabaseManager& database = OpenGated();
    database.Provide("Body", "BodyLight");
    database.Provide("LeftHand", "");

    EXPECT_TRUE(database.Contain("Body"));
    EXPECT_EQ(database.Receive("Body"), "BodyLight");
    EXPECT_TRUE(database.Contain("LeftHand"));
    EXPECT_EQ(database.Receive("LeftHand"), "");
    EXPECT_FALSE(FileText("Body"));

    gate->Open();
    database.Flush();
    EXPECT_EQ(FileText("Body"), "BodyLight");
    EXPECT_EQ(FileText("LeftHand"), "");
    EXPECT_EQ(database.Receive("Body"), "BodyLight");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DatabaseManagerTest, WritesOfOneKeyTakeEffectInTheOrderProvided) {
    DatabaseManager& database = OpenGated();
    database.Provide("RightHand", "Cannon");
    database.Provide("Body", "BodyLight");
    database.Provide("RightHand", "MachineGun");
    EXPECT_EQ(database.Receive("RightHand"), "MachineGun");

    gate->Open();
    database.Flush();
    EXPECT_EQ(FileText("RightHand"), "MachineGun");
    EXPECT_EQ(FileText("Body"), "BodyLight");
    // An older text may be skipped when a newer one is queued, but is never written after it.
    const std::vector<std::string> written = gate->Written();
    ASSERT_FALSE(written.empty());
    // The newest text is written exactly once; the search for the older one then starts from it,
    // which allows "Cannon" before it or not at all.
    EXPECT_EQ(std::count(written.begin(), written.end(), "MachineGun"), 1);
    const auto newer = std::find(written.begin(), written.end(), "MachineGun");
    EXPECT_EQ(std::find(newer, written.end(), "Cannon"), written.end());

    // Without holding the writer back: a quick run of saves ends with the last one.
    for (int i = 0; i < 50; ++i) database.Provide("Tokens", std::to_string(i));
    EXPECT_EQ(database.Receive("Tokens"), "49");
    database.Flush();
    EXPECT_EQ(FileText("Tokens"), "49");
}

// Contain is the silent way to ask. Receive logs one line for each missing key, the empty one
// included, hence two; Provide with an empty key logs a different line and makes no file.
TEST_F(DatabaseManagerTest, AMissingOrEmptyKeyReadsAsEmptyWithAnErrorLine) {
    DatabaseManager& database = Open();
    EXPECT_FALSE(database.Contain("Quests"));
    EXPECT_FALSE(database.Contain(""));
    EXPECT_TRUE(log.Errors().empty());  // asking is not an error

    EXPECT_EQ(database.Receive("Quests"), "");
    EXPECT_EQ(database.Receive(""), "");
    EXPECT_EQ(log.CountErrors(MissingKey), 2);

    database.Provide("", "text");
    database.Flush();
    EXPECT_EQ(log.CountErrors("Received key is null or empty"), 1);
    EXPECT_TRUE(Entries(folder).empty());
}

TEST_F(DatabaseManagerTest, RefusesKeysThatAreNotPlainFileNames) {
    DatabaseManager& database = Open();
    // The length 5 keeps the zero byte and the x in the key; without it the string would end at
    // "Nul", a plain name. With ".database" the last key makes a name of 259 characters, more than
    // the 255 bytes common file systems allow.
    const std::string refused[] = {
        "../Escape", "Nested/Key", "Back\\Slash", "..", "a..b", std::string("Nul\0x", 5), std::string(250, 'k')};
    for (const std::string& key : refused) {
        SCOPED_TRACE(key);
        log.Clear();
        database.Provide(key, "text");
        EXPECT_EQ(log.CountErrors("Refused key"), 1);
        EXPECT_FALSE(database.Contain(key));
        EXPECT_EQ(database.Receive(key), "");
        EXPECT_EQ(log.CountErrors(MissingKey), 1);
    }
    database.Flush();
    EXPECT_TRUE(Entries(folder).empty());
    // "../Escape" would have landed here, beside the saves folder.
    EXPECT_EQ(Entries(root), std::vector<fs::path>{"saves"});

    // A long name that still fits is a plain file name.
    database.Provide(std::string(200, 'k'), "long");
    database.Flush();
    EXPECT_EQ(database.Receive(std::string(200, 'k')), "long");
}

// The store must keep accepting and returning texts while one of its files cannot be written, and
// must catch up without being told which key had failed.
TEST_F(DatabaseManagerTest, AFailedWriteKeepsItsTextForReadsAndIsTriedAgainAtEachWriteAndFlushUntilItSucceeds) {
    // Notes the files written, in order.
    struct Journal {
        // Guards the list, since the writer may run on a thread of the store.
        std::mutex mutex;
        std::vector<std::string> written;
    };
    const auto journal = std::make_shared<Journal>();
    DatabaseManager& database =
        store.emplace(folder, [journal](const fs::path& path, std::string_view text, std::string* error) {
            const bool written = engine::Files::WriteAllAtomic(path, text, error);
            std::lock_guard lock(journal->mutex);
            if (written) journal->written.push_back(path.filename().string());
            return written;
        });
    database.Provide("Inventory", "old");
    database.Flush();
    // A directory with the temporary file's name makes the atomic write of this key fail, while
    // other keys still succeed.
    fs::create_directory(folder / "Inventory.database.tmp");  // in the way of the temporary file

    database.Provide("Inventory", "new");
    database.Provide("Tokens", "5");
    database.Flush();
    EXPECT_EQ(FileText("Inventory"), "old");
    EXPECT_EQ(database.Receive("Inventory"), "new");  // what was last provided, though its file could not be written
    EXPECT_EQ(FileText("Tokens"), "5");
    EXPECT_EQ(log.CountErrors("Cannot save \"Inventory\""), 1);

    // Tried again at every flush and every write of any key, and logged once.
    database.Flush();
    database.Provide("Levels", "[1,1]");
    database.Flush();
    EXPECT_EQ(FileText("Inventory"), "old");
    EXPECT_EQ(database.Receive("Inventory"), "new");
    EXPECT_EQ(log.Errors().size(), 1u);

    // Once the way is clear, the next write of another key brings it up to date, first.
    fs::remove(folder / "Inventory.database.tmp");
    journal->written.clear();
    database.Provide("Levels", "[2,2]");
    database.Flush();
    EXPECT_EQ(FileText("Inventory"), "new");
    // For each key the replaced record is saved before the new one is written, and the overdue key
    // goes ahead of the one just provided.
    EXPECT_EQ(journal->written, (std::vector<std::string>{"Inventory.database.previous", "Inventory.database",
                                                          "Levels.database.previous", "Levels.database"}));
    EXPECT_EQ(engine::Files::ReadAll(folder / "Inventory.database.previous"), "old");
    EXPECT_EQ(log.Errors().size(), 1u);
}

// The first write has nothing to replace, so no previous generation exists; the second moves
// "[1,1]" there.
TEST_F(DatabaseManagerTest, EachWriteKeepsTheRecordItReplacesAsThePreviousGenerationUnlessThatRecordIsUnreadable) {
    DatabaseManager& database = Open();
    const auto previous = [&] { return engine::Files::ReadAll(folder / "Levels.database.previous"); };
    database.Provide("Levels", "[1,1]");
    database.Flush();
    EXPECT_FALSE(previous());
    EXPECT_FALSE(database.ReceivePrevious("Levels"));
    database.Provide("Levels", "[2,2]");
    database.Flush();
    EXPECT_EQ(previous(), "[1,1]");
    EXPECT_EQ(database.ReceivePrevious("Levels"), "[1,1]");

    // Over an unreadable record, the previous generation stays, also for a later text provided before the write.
    engine::Files::WriteAllAtomic(folder / "Levels.database", "[2,");
    OpenGated();
    DatabaseManager& reopened = *store;
    // The gate holds both texts back. Whether they are written one by one or only the newer is,
    // the previous generation must end as "[1,1]" and never as the damaged "[2,".
    reopened.ProvideOverUnreadable("Levels", "[1,1]");
    reopened.Provide("Levels", "[3,3]");
    gate->Open();
    reopened.Flush();
    EXPECT_EQ(FileText("Levels"), "[3,3]");
    EXPECT_EQ(previous(), "[1,1]");
    // Once a readable record is in place, the next write keeps it.
    reopened.Provide("Levels", "[4,4]");
    reopened.Flush();
    EXPECT_EQ(previous(), "[3,3]");
    EXPECT_EQ(Entries(folder).size(), 2u);
    EXPECT_TRUE(log.Errors().empty());
}

// The second round of texts is provided after a flush and never flushed itself, so only the
// destructor can have written it.
TEST_F(DatabaseManagerTest, TheDestructorFinishesPendingWritesAndTheWriterRestartsAfterAFlush) {
    DatabaseManager& database = Open();
    database.Provide("Levels", "1");
    database.Flush();
    database.Provide("Levels", "2");
    database.Provide("Upgrades", "{}");
    store.reset();

    EXPECT_EQ(FileText("Levels"), "2");
    EXPECT_EQ(FileText("Upgrades"), "{}");
}

TEST_F(DatabaseManagerTest, MakesAMissingDataFolderWithItsParents) {
    // Has to be set before Open, which hands the path to the store. Three levels are missing below
    // the root.
    folder = root / "a" / "b" / "saves";
    DatabaseManager& database = Open();
    EXPECT_TRUE(fs::is_directory(folder));
    database.Provide("Body", "BodyHeavy");
    database.Flush();
    EXPECT_EQ(FileText("Body"), "BodyHeavy");
}

// Copies are numbered from 1. A text that already has a copy gets that path back, so repeated
// starts do not pile up files; a new text takes the first number whose name is free, here 3, as a
// directory occupies 2.
TEST_F(DatabaseManagerTest, KeepsEachUnreadableTextOnceBesideItsRecordWithoutReplacingAnything) {
    DatabaseManager& database = Open();
    database.Provide("Quests", "{broken");
    database.Flush();

    const std::optional<fs::path> first = database.KeepUnreadable("Quests", "{broken");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->filename(), "Quests.database.unreadable-1");
    EXPECT_EQ(engine::Files::ReadAll(*first), "{broken");
    // Met again at a later start: the same copy. Another text: the next free number.
    EXPECT_EQ(database.KeepUnreadable("Quests", "{broken"), first);
    fs::create_directory(folder / "Quests.database.unreadable-2");  // a name that is taken is never replaced
    const std::optional<fs::path> other = database.KeepUnreadable("Quests", "[1]");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->filename(), "Quests.database.unreadable-3");
    EXPECT_EQ(engine::Files::ReadAll(*first), "{broken");

    // The record itself is the store's to replace.
    database.Provide("Quests", "{}");
    database.Flush();
    EXPECT_EQ(FileText("Quests"), "{}");
    EXPECT_EQ(engine::Files::ReadAll(*other), "[1]");
    EXPECT_TRUE(log.Errors().empty());

    // The key rules of Provide hold here too: a refused key gives no path and one error line.
    EXPECT_FALSE(database.KeepUnreadable("../Quests", "x"));
    EXPECT_EQ(log.CountErrors("Refused key"), 1);
}

}  // namespace
