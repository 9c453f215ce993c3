#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/RecordSerializer.h"
#include "game/core/data/DatabaseManager.h"

namespace game {

// The assembly name that saved records carry after each class name in "$type".
inline constexpr std::string_view RecordAssembly = "GameLogic";

// A saved record that cannot be read. Its text has been kept beside the record first (DatabaseManager's
// KeepUnreadable), so the next save does not lose the player's only copy.
class UnreadableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What Load found under the store's key.
enum class RecordFound {
    Absent,  // no record: the store seeds itself and saves
    Empty,   // an empty text or the JSON null: nothing is read and nothing saved
    Read,    // the record, read whole
};

// How one store keeps its whole state: one JSON text under one key of the file store, written and read with one
// serializer (type names on every object and list, or plain JSON). Every store of the game loads and saves through
// one of these.
class RecordStore {
public:
    // The store's key and settings; the registry names the classes that the record may hold.
    void Attach(DatabaseManager& database, const engine::ClassRegistry& registry, std::string key, bool typeNames);
    bool IsAttached() const { return _database != nullptr; }
    const std::string& Key() const { return _key; }

    // Reads the record into `value`, whole or not at all: `value` changes only when the result is Read. `check`
    // (const V&) may throw to refuse a record that reads but makes no sense. A text that cannot be read (broken
    // JSON, the wrong shape, refused by `check`) is kept beside the record, then UnreadableRecord is thrown, naming
    // the key.
    template <class V, class Check>
    RecordFound Load(V& value, Check check);
    template <class V>
    RecordFound Load(V& value) {
        return Load(value, [](const V&) {});
    }

    // Writes the whole value as the key's text; the file is written in the background. A value that cannot be
    // written is logged as an error line and the key keeps its last text.
    template <class V>
    void Save(const V& value);

private:
    // The key's text, or nothing when the key is absent or its text is empty or null.
    std::optional<std::string> Text(RecordFound& found) const;
    [[noreturn]] void Unreadable(const std::string& text, std::string_view reason) const;
    void Provide(std::string_view text) const;
    void CannotWrite(std::string_view reason) const;
    const engine::RecordSerializer& Serializer() const;
    std::string Source() const { return _key + std::string(DatabaseManager::Extension); }

    DatabaseManager* _database = nullptr;
    std::optional<engine::RecordSerializer> _serializer;
    std::string _key;
};

template <class V, class Check>
RecordFound RecordStore::Load(V& value, Check check) {
    RecordFound found = RecordFound::Absent;
    const std::optional<std::string> text = Text(found);
    if (!text) return found;
    V read{};
    try {
        Serializer().ReadInto(*text, read, Source());
        check(static_cast<const V&>(read));
    } catch (const std::exception& e) {
        Unreadable(*text, e.what());
    }
    value = std::move(read);
    return RecordFound::Read;
}

template <class V>
void RecordStore::Save(const V& value) {
    std::string text;
    try {
        text = Serializer().Write(value, Source());
    } catch (const std::exception& e) {
        CannotWrite(e.what());
        return;
    }
    Provide(text);
}

}  // namespace game
