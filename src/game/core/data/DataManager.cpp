/*
 * Keeps two separate maps by bucket and key, one of published objects and one of callback lists.
 * Neither needs an entry in the other, so a reader can subscribe before anything is published.
 */
#include "game/core/data/DataManager.h"

namespace game {

DataManager::Value DataManager::Get(std::type_index bucket, const std::string& id) const {
    const auto found = _datas.find(bucket);
    if (found == _datas.end()) return {};
    const auto entry = found->second.find(id);
    if (entry == found->second.end() || !entry->second) return {};
    return entry->second;
}

void DataManager::Set(std::type_index bucket, const std::string& id, Value value) {
    // Stored before the callbacks run, so that one which reads this key again gets the new object.
    _datas[bucket][id] = value;
    if (Updates* updates = FindUpdates(bucket, id)) updates->Raise(value);
}

void DataManager::Remove(std::type_index bucket, const std::string& id) {
    const auto found = _datas.find(bucket);
    if (found == _datas.end()) return;
    const auto entry = found->second.find(id);
    if (entry == found->second.end() || entry->second) return;
    found->second.erase(entry);
    if (Updates* updates = FindUpdates(bucket, id)) updates->Clear();
}

DataManager::Updates& DataManager::UpdatesOf(std::type_index bucket, const std::string& id) {
    // An existing list is kept with its subscribers; an empty one is made only for a new key.
    return _actions[bucket].try_emplace(id).first->second;
}

// Creates nothing, so publishing under a key without subscribers leaves no empty list behind.
DataManager::Updates* DataManager::FindUpdates(std::type_index bucket, const std::string& id) {
    const auto found = _actions.find(bucket);
    if (found == _actions.end()) return nullptr;
    const auto list = found->second.find(id);
    return list == found->second.end() ? nullptr : &list->second;
}

}  // namespace game
