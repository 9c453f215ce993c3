#include "game/core/data/RecordStore.h"

#include "engine/base/Log.h"

namespace game {

namespace {

// The JSON null, alone or with blanks around it.
bool IsNullText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1) == "null";
}

}  // namespace

void RecordStore::Attach(DatabaseManager& database, const engine::ClassRegistry& registry, std::string key,
                         bool typeNames) {
    _database = &database;
    _serializer.emplace(registry, engine::RecordOptions{typeNames, std::string(RecordAssembly)});
    _key = std::move(key);
}

std::optional<std::string> RecordStore::Text(RecordFound& found) const {
    if (!_database) throw std::logic_error("a store reads its record before it is given the file store");
    if (!_database->Contain(_key)) {
        found = RecordFound::Absent;
        return std::nullopt;
    }
    std::string text = _database->Receive(_key);
    if (IsNullText(text)) {
        found = RecordFound::Empty;
        return std::nullopt;
    }
    return text;
}

void RecordStore::Unreadable(const std::string& text, std::string_view reason) const {
    const std::optional<std::filesystem::path> kept = _database->KeepUnreadable(_key, text);
    const std::string where =
        kept ? "its text is kept in " + kept->filename().string() : std::string("its text could not be kept");
    throw UnreadableRecord("the saved record \"" + _key + "\" cannot be read (" + std::string(reason) + "); " + where);
}

void RecordStore::Provide(std::string_view text) const {
    if (!_database) throw std::logic_error("a store saves its record before it is given the file store");
    _database->Provide(_key, text);
}

const engine::RecordSerializer& RecordStore::Serializer() const {
    if (!_serializer) throw std::logic_error("a store uses its record before it is given the file store");
    return *_serializer;
}

void RecordStore::CannotWrite(std::string_view reason) const {
    engine::Log::Error("Cannot save the record {:?}, it keeps its last text: {}", _key, reason);
}

}  // namespace game
