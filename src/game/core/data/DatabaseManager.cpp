#include "game/core/data/DatabaseManager.h"

#include <exception>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "game/core/app/ApplicationEvents.h"

namespace game {

namespace {

// The longest name a file may have, less room for the extension, the previous generation's suffix and the temporary
// suffix of an atomic write.
constexpr std::size_t MaxFileName = 255;
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view UnreadableSuffix = ".unreadable-";
// Kept copies are numbered from 1; a folder with this many is given up on rather than searched further.
constexpr int MaxKeptCopies = 1000;

// A key names a file directly inside the folder, so it must not reach out of it or fail to be a name at all.
bool IsPlainFileName(std::string_view key) {
    if (key.empty()) return false;
    if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    if (key.find("..") != std::string_view::npos) return false;
    return key.size() + DatabaseManager::Extension.size() + DatabaseManager::PreviousSuffix.size() +
               TemporarySuffix.size() <=
           MaxFileName;
}

}  // namespace

DatabaseManager::FileWriter DatabaseManager::DefaultWriter() {
    return [](const std::filesystem::path& path, std::string_view text, std::string* error) {
        return engine::Files::WriteAllAtomic(path, text, error);
    };
}

DatabaseManager::DatabaseManager(std::filesystem::path folder, FileWriter writer)
    : _folder(std::move(folder)), _writeFile(std::move(writer)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) engine::Log::Error("Cannot make the data folder {}: {}", _folder.string(), error.message());
}

DatabaseManager::~DatabaseManager() {
    if (_applicationEvents) {
        _applicationEvents->OnPause().Unsubscribe(this, &DatabaseManager::Flush);
        _applicationEvents->OnQuit().Unsubscribe(this, &DatabaseManager::Flush);
    }
    Flush();
}

void DatabaseManager::Describe(engine::Fields<DatabaseManager>& fields) { fields.Inject(&DatabaseManager::Construct); }

void DatabaseManager::Construct(ApplicationEventsManager& applicationEvents) {
    if (_applicationEvents == &applicationEvents) return;
    _applicationEvents = &applicationEvents;
    applicationEvents.OnPause().Subscribe(this, &DatabaseManager::Flush);
    applicationEvents.OnQuit().Subscribe(this, &DatabaseManager::Flush);
}

std::filesystem::path DatabaseManager::FileOf(std::string_view key) const {
    return _folder / (std::string(key) + std::string(Extension));
}

std::filesystem::path DatabaseManager::PreviousOf(std::string_view key) const {
    return _folder / (std::string(key) + std::string(Extension) + std::string(PreviousSuffix));
}

bool DatabaseManager::Contain(std::string_view key) const {
    if (!IsPlainFileName(key)) return false;
    {
        std::lock_guard lock(_mutex);
        if (_pending.contains(std::string(key))) return true;
    }
    return engine::Files::Exists(FileOf(key));
}

void DatabaseManager::Provide(std::string_view key, std::string_view data) { Put(key, data, true); }

void DatabaseManager::ProvideOverUnreadable(std::string_view key, std::string_view data) { Put(key, data, false); }

void DatabaseManager::Put(std::string_view key, std::string_view data, bool keepPrevious) {
    if (key.empty()) {
        engine::Log::Error("Received key is null or empty");
        return;
    }
    if (!IsPlainFileName(key)) {
        engine::Log::Error("Refused key {:?}: a key must be a plain file name", key);
        return;
    }
    std::lock_guard lock(_mutex);
    QueueRetries();
    const std::uint64_t sequence = _nextSequence++;
    const auto [at, added] = _pending.try_emplace(std::string(key));
    Pending& pending = at->second;
    pending.text = data;
    pending.sequence = sequence;
    // The file still holds the unreadable record until a text of this key has been written.
    pending.keepPrevious = keepPrevious && (added || pending.keepPrevious);
    pending.queued = true;
    _queue.push_back({std::string(key), sequence});
    if (!_writer.joinable()) _writer = std::thread(&DatabaseManager::Work, this);
    _wake.notify_one();
}

void DatabaseManager::QueueRetries() {
    for (auto& [key, pending] : _pending) {
        if (!pending.failed || pending.queued) continue;
        pending.queued = true;
        _queue.push_back({key, pending.sequence});
    }
}

std::string DatabaseManager::Receive(std::string_view key) const {
    if (IsPlainFileName(key)) {
        std::string text;
        if (TakePending(key, text)) return text;
        // The file is replaced by a rename, so a read sees either the old text or the new one whole.
        if (std::optional<std::string> stored = engine::Files::ReadAll(FileOf(key))) return std::move(*stored);
    }
    engine::Log::Error("Provided key is not exist in database");
    return {};
}

std::optional<std::string> DatabaseManager::ReceivePrevious(std::string_view key) const {
    if (!IsPlainFileName(key)) return std::nullopt;
    return engine::Files::ReadAll(PreviousOf(key));
}

std::optional<std::filesystem::path> DatabaseManager::KeepUnreadable(std::string_view key, std::string_view text) {
    if (!IsPlainFileName(key)) {
        engine::Log::Error("Refused key {:?}: a key must be a plain file name", key);
        return std::nullopt;
    }
    const std::string stem = std::string(key) + std::string(Extension) + std::string(UnreadableSuffix);
    std::string error = "no free name";
    const auto taken = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
    };
    for (int n = 1; n <= MaxKeptCopies; ++n) {
        std::filesystem::path kept = _folder / (stem + std::to_string(n));
        if (taken(kept)) {
            // The same unreadable text, met again at a later start, is kept once.
            if (engine::Files::Exists(kept) && engine::Files::ReadAll(kept) == text) return kept;
            continue;
        }
        if (engine::Files::WriteNew(kept, text, &error)) return kept;
        if (!taken(kept)) break;  // not a name taken meanwhile: the folder refuses the write
    }
    engine::Log::Error("Cannot keep the unreadable record {:?}: {}", key, error);
    return std::nullopt;
}

void DatabaseManager::Flush() {
    {
        std::lock_guard lock(_mutex);
        QueueRetries();
        if (!_queue.empty() && !_writer.joinable()) _writer = std::thread(&DatabaseManager::Work, this);
        if (!_writer.joinable()) return;
        _stopping = true;
    }
    _wake.notify_one();
    _writer.join();
    std::lock_guard lock(_mutex);
    _stopping = false;
}

bool DatabaseManager::TakePending(std::string_view key, std::string& text) const {
    std::lock_guard lock(_mutex);
    const auto found = _pending.find(std::string(key));
    if (found == _pending.end()) return false;
    text = found->second.text;
    return true;
}

bool DatabaseManager::WriteGenerations(const std::string& key, const std::string& text, bool keepPrevious,
                                       std::string* error) {
    const std::filesystem::path file = FileOf(key);
    if (keepPrevious && engine::Files::Exists(file)) {
        // The record being replaced becomes the previous generation first; a crash between the two renames leaves
        // both files holding the old record, whole.
        const std::optional<std::string> old = engine::Files::ReadAll(file);
        if (!old) {
            *error = "cannot read " + file.string() + " to keep it as the previous generation";
            return false;
        }
        if (!_writeFile(PreviousOf(key), *old, error)) return false;
    }
    return _writeFile(file, text, error);
}

void DatabaseManager::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_queue.empty() || _stopping; });
        if (_queue.empty()) return;  // stopping, and nothing is left to write
        const Write write = std::move(_queue.front());
        _queue.pop_front();

        const auto pending = _pending.find(write.key);
        // A later text for this key is queued behind this one and will replace the file anyway.
        if (pending == _pending.end() || pending->second.sequence != write.sequence) continue;
        pending->second.queued = false;
        const std::string text = pending->second.text;
        const bool keepPrevious = pending->second.keepPrevious;

        lock.unlock();
        std::string error;
        bool written = false;
        try {
            written = WriteGenerations(write.key, text, keepPrevious, &error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        lock.lock();

        const auto now = _pending.find(write.key);
        if (now == _pending.end()) continue;
        if (!written) {
            // The text stays what readers see, and is written again at the next Provide or Flush.
            if (!now->second.failed)
                engine::Log::Error("Cannot save {:?}: {}; its file keeps what it held and the write is tried again",
                                   write.key, error);
            now->second.failed = true;
            continue;
        }
        if (now->second.failed) engine::Log::Info("Saved {:?} again", write.key);
        now->second.failed = false;
        // The file now holds this text; from here on it is what readers see, unless a newer text was provided
        // meanwhile, whose write may keep this one as the previous generation.
        if (now->second.sequence == write.sequence)
            _pending.erase(now);
        else
            now->second.keepPrevious = true;
    }
}

}  // namespace game
