/*
 * Loads and saves one record through the DatabaseManager, falling back to the key's previous
 * generation when the current text is refused. Attach must come first, since it sets the file
 * store, the key and the serializers. Loads pass a reading callback to LoadGenerations, and a
 * callback that throws marks the text as unreadable. A load that finds nothing readable leaves a
 * flag that the next save uses up in Provide.
 */
#include "game/core/data/RecordStore.h"

#include "engine/base/Log.h"

namespace game {

namespace {

// The JSON null, alone or with blanks around it.
bool IsNullText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // An empty or all-blank text counts as null too; returning here also keeps npos out of the
    // substr below.
    if (first == std::string_view::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " null\n" first is 1 and last is 4, so the four characters between them are compared.
    return text.substr(first, last - first + 1) == "null";
}

// Reads `text` through `read`; the reason when it refuses it.
std::optional<std::string> Refusal(const std::function<void(const std::string&)>& read, const std::string& text) {
    // Exceptions are the only sign of refusal, so a callback that returns normally has accepted
    // the text.
    try {
        read(text);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace

void RecordStore::Attach(DatabaseManager& database, const engine::ClassRegistry& registry, std::string key,
                         RecordTypeNames typeNames) {
    Attach(database, std::move(key));
    const std::string assembly(RecordAssembly);
    _writer.emplace(registry, engine::RecordOptions{typeNames != RecordTypeNames::Nowhere, assembly});
    // Only WrittenOnly needs a second serializer, one that expects no type names; in the other
    // modes Reader falls back to the writer.
    if (typeNames == RecordTypeNames::WrittenOnly) _reader.emplace(registry, engine::RecordOptions{false, assembly});
}

void RecordStore::Attach(DatabaseManager& database, std::string key) {
    _database = &database;
    _writer.reset();
    _reader.reset();
    _key = std::move(key);
    // The flag describes the file of the former key, so it must not carry over to the new one.
    _overUnreadable = false;
}

RecordFound RecordStore::LoadText(std::string& value, const std::function<void(const std::string&)>& check) {
    std::string read;
    const RecordFound found = LoadGenerations(
        [&](const std::string& text) {
            // The check runs before the copy, so a refused text never reaches `read`.
            check(text);
            read = text;
        },
        false);
    if (found == RecordFound::Read) value = std::move(read);
    return found;
}

RecordFound RecordStore::LoadGenerations(const std::function<void(const std::string&)>& read, bool nullIsEmpty) {
    if (!_database) throw std::logic_error("a store reads its record before it is given the file store");
    // Asked first because Receive logs an error line for a key without a text, while a first start
    // is no error.
    if (!_database->Contain(_key)) return RecordFound::Absent;
    const std::string text = _database->Receive(_key);
    // A null record is a valid answer, so it returns before the previous generation is considered.
    if (nullIsEmpty && IsNullText(text)) return RecordFound::Empty;
    const std::optional<std::string> refused = Refusal(read, text);
    if (!refused) return RecordFound::Read;

    // The refused text is copied aside before anything below can replace the key's file.
    std::string what = "the saved record \"" + _key + "\" cannot be read (" + *refused + "); " + Keep(text);
    if (const std::optional<std::string> previous = _database->ReceivePrevious(_key)) {
        // An empty previous generation holds nothing to go on from.
        const std::optional<std::string> previousRefused =
            IsNullText(*previous) ? std::optional<std::string>("it is empty") : Refusal(read, *previous);
        if (!previousRefused) {
            // The record is whole again; the previous generation stays what it was.
            _database->ProvideOverUnreadable(_key, *previous);
            engine::Log::Error("{}; the game goes on from its previous generation", what);
            return RecordFound::Read;
        }
        what += "; nor can its previous generation (" + *previousRefused + "); " + Keep(*previous);
    }
    // Set only when both generations failed; on the path above the readable text has already been
    // provided again.
    _overUnreadable = true;
    engine::Log::Error("{}; the game goes on from its configured defaults", what);
    return RecordFound::Absent;
}

std::string RecordStore::Keep(const std::string& text) const {
    const std::optional<std::filesystem::path> kept = _database->KeepUnreadable(_key, text);
    return kept ? "its text is kept in " + kept->filename().string() : std::string("its text could not be kept");
}

void RecordStore::SaveText(std::string_view text) { Provide(text); }

void RecordStore::Provide(std::string_view text) {
    if (!_database) throw std::logic_error("a store saves its record before it is given the file store");
    if (_overUnreadable) {
        // One save is enough: the DatabaseManager itself remembers to spare the previous
        // generation until a text of this key is written.
        _overUnreadable = false;
        _database->ProvideOverUnreadable(_key, text);
        return;
    }
    _database->Provide(_key, text);
}

const engine::RecordSerializer& RecordStore::Writer() const {
    if (!_writer) throw std::logic_error("a store uses its record before it is given the file store");
    return *_writer;
}

const engine::RecordSerializer& RecordStore::Reader() const { return _reader ? *_reader : Writer(); }

// Save returns after this without calling Provide, so a pending _overUnreadable stays set for the
// next save that succeeds.
void RecordStore::CannotWrite(std::string_view reason) const {
    engine::Log::Error("Cannot save the record {:?}, it keeps its last text: {}", _key, reason);
}

}  // namespace game
