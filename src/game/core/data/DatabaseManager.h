#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace engine {
template <class T>
class Fields;
}

namespace game {

class ApplicationEventsManager;

// The game's persistent storage: one text per key, each in the file <folder>/<key>.database holding exactly that
// text as UTF-8, without a byte-order mark and with nothing added.
//
// Provide returns at once and the file is replaced in the background, whole: a crash or a failed write leaves the
// old file as it was. Before a file is replaced, the text it holds is kept as the key's previous generation,
// <folder>/<key>.database.previous, replaced whole in the same way, so that a record found damaged costs at most its
// last save. Writes of one key take effect in the order provided, and Contain and Receive see the last text provided
// even while its write is pending.
//
// A write that fails keeps its text as the key's text for every later read, and is tried again at the next Provide
// of any key and at every Flush, until it succeeds. The failure is logged as one error line per key, not again for
// each retry (the caller is not told).
//
// A key must be a plain file name: one holding "/", "\", "..", a NUL, or too long for a file name is refused with
// an error line and counts as not stored.
//
// Called from the main thread only. Pending writes are finished by Flush: when the application pauses or quits (on
// a phone the process may be ended at any moment after that), once injected with the application events, and by
// the destructor.
class DatabaseManager {
public:
    static void Describe(engine::Fields<DatabaseManager>& fields);

    static constexpr std::string_view Extension = ".database";
    // Appended to a key's file name for its previous generation.
    static constexpr std::string_view PreviousSuffix = ".previous";
    // Replaces a file whole or leaves it as it was; returns false with the reason. Called on the background thread.
    using FileWriter =
        std::function<bool(const std::filesystem::path& path, std::string_view text, std::string* error)>;

    // Keeps its files in `folder`, which is made when missing. Tests may pass a writer that wraps the real one.
    explicit DatabaseManager(std::filesystem::path folder, FileWriter writer = DefaultWriter());
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    // True when the key has a file or a pending text. Logs nothing.
    bool Contain(std::string_view key) const;
    // Makes data the key's text at once and writes its file in the background.
    void Provide(std::string_view key, std::string_view data);
    // As Provide, but the text that the key's file holds now is not kept as its previous generation: for a file
    // whose record could not be read (and was kept beside it), so that it does not push a readable previous
    // generation out. A later Provide of the key before this text is written leaves the previous generation alone
    // as well.
    void ProvideOverUnreadable(std::string_view key, std::string_view data);
    // The key's text; the empty text, with an error line, when the key has none.
    std::string Receive(std::string_view key) const;
    // The text of the key's previous generation on disk, or nothing when it has none (or it cannot be read).
    // Logs nothing.
    std::optional<std::string> ReceivePrevious(std::string_view key) const;

    // Keeps `text`, a record of `key` that its reader could not read, in a file beside the key's file that nothing
    // replaces: "<key>.database.unreadable-<n>" with the lowest free n, or the kept file that holds the same text
    // already. Written at once, not in the background. Returns that file, or nothing (with an error line) when it
    // cannot be written.
    std::optional<std::filesystem::path> KeepUnreadable(std::string_view key, std::string_view text);

    // Blocks until every pending write has finished, and ends the background writer (the next Provide starts it
    // again).
    void Flush();

    // Injected: flushes at every pause and at the quit, until the store goes. The events must outlive the store
    // (the container made them first, so it destroys them after).
    void Construct(ApplicationEventsManager& applicationEvents);

    const std::filesystem::path& Folder() const { return _folder; }
    // The file that holds a key's text, and the one that holds its previous generation.
    std::filesystem::path FileOf(std::string_view key) const;
    std::filesystem::path PreviousOf(std::string_view key) const;

private:
    struct Pending {
        std::string text;
        std::uint64_t sequence = 0;
        bool keepPrevious = true;  // false while the key's file holds an unreadable record
        bool queued = false;       // a write of this text is in the queue
        bool failed = false;       // its last write failed (and was logged); it waits for a retry
    };
    struct Write {
        std::string key;
        std::uint64_t sequence = 0;
    };

    static FileWriter DefaultWriter();
    void Put(std::string_view key, std::string_view data, bool keepPrevious);
    // Queues the texts whose writes failed again. Called with _mutex held.
    void QueueRetries();
    bool WriteGenerations(const std::string& key, const std::string& text, bool keepPrevious, std::string* error);
    void Work();
    bool TakePending(std::string_view key, std::string& text) const;

    const std::filesystem::path _folder;
    const FileWriter _writeFile;
    ApplicationEventsManager* _applicationEvents = nullptr;

    // Guarded by _mutex: the last text provided for each key whose file has not caught up yet, and the writes to do,
    // in the order provided.
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::unordered_map<std::string, Pending> _pending;
    std::deque<Write> _queue;
    std::uint64_t _nextSequence = 1;
    bool _stopping = false;

    std::thread _writer;
};

}  // namespace game
