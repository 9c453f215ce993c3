#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/RecordSerializer.h"
#include "game/core/data/DatabaseManager.h"

namespace game {

// The assembly name that saved records carry after each class name in "$type".
inline constexpr std::string_view RecordAssembly = "GameLogic";

// What Load found under the store's key.
enum class RecordFound {
    Absent,  // no record, or none that could be read: the store seeds itself and saves
    Empty,   // an empty text or the JSON null: nothing is read and nothing saved
    Read,    // the record, read whole
};

// Where a record carries type names.
enum class RecordTypeNames {
    Everywhere,   // written and expected on every object and list
    WrittenOnly,  // written, but read as plain JSON, whose reader skips "$type"
    Nowhere,      // plain JSON both ways
};

// How one store keeps its whole state: one text under one key of the file store, a JSON text written and read with
// one serializer, or a bare text. Every store of the game and the equipment records load and save through one of
// these.
//
// A record that cannot be read is kept beside it (DatabaseManager's KeepUnreadable), and the key's previous
// generation is read in its place; when that cannot be read either (or there is none), it is kept beside too and the
// load answers Absent, so that the store seeds itself from its configuration as on a first start. Either way one
// error line names the key and says which of the two the game goes on from, and the first save then replaces the
// unreadable record without pushing the previous generation out.
class RecordStore {
public:
    // The store's key and settings; the registry names the classes that the record may hold.
    void Attach(DatabaseManager& database, const engine::ClassRegistry& registry, std::string key,
                RecordTypeNames typeNames);
    // A record that holds a bare text, read and written as it is (LoadText, SaveText).
    void Attach(DatabaseManager& database, std::string key);
    bool IsAttached() const { return _database != nullptr; }
    const std::string& Key() const { return _key; }

    // Reads the record into `value`, whole or not at all: `value` changes only when the result is Read. `check`
    // (const V&) may throw to refuse a record that reads but makes no sense.
    template <class V, class Check>
    RecordFound Load(V& value, Check check);
    template <class V>
    RecordFound Load(V& value) {
        return Load(value, [](const V&) {});
    }
    // Reads a bare text into `value`; `check` (const std::string&) throws to refuse it. Every text, the empty one
    // included, is the check's to judge, so the result is never Empty.
    RecordFound LoadText(std::string& value, const std::function<void(const std::string&)>& check);

    // Writes the whole value as the key's text; the file is written in the background. A value that cannot be
    // written is logged as an error line and the key keeps its last text.
    template <class V>
    void Save(const V& value);
    void SaveText(std::string_view text);

private:
    // Reads the key's text, else its previous generation, through `read`, which throws to refuse a text.
    // `nullIsEmpty`: an empty or null text is Empty rather than read.
    RecordFound LoadGenerations(const std::function<void(const std::string&)>& read, bool nullIsEmpty);
    std::string Keep(const std::string& text) const;
    void Provide(std::string_view text);
    void CannotWrite(std::string_view reason) const;
    const engine::RecordSerializer& Writer() const;
    const engine::RecordSerializer& Reader() const;
    std::string Source() const { return _key + std::string(DatabaseManager::Extension); }

    DatabaseManager* _database = nullptr;
    std::optional<engine::RecordSerializer> _writer;
    std::optional<engine::RecordSerializer> _reader;  // when it differs from the writer
    std::string _key;
    // The key's file holds a record that could not be read, until the next save replaces it.
    bool _overUnreadable = false;
};

template <class V, class Check>
RecordFound RecordStore::Load(V& value, Check check) {
    V read{};
    const RecordFound found = LoadGenerations(
        [&](const std::string& text) {
            read = V{};
            Reader().ReadInto(text, read, Source());
            check(static_cast<const V&>(read));
        },
        true);
    if (found == RecordFound::Read) value = std::move(read);
    return found;
}

template <class V>
void RecordStore::Save(const V& value) {
    std::string text;
    try {
        text = Writer().Write(value, Source());
    } catch (const std::exception& e) {
        CannotWrite(e.what());
        return;
    }
    Provide(text);
}

}  // namespace game
