#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace game {

// The run-time registry through which scene objects that are not injected into each other find each other: a
// publisher puts an engine object under a key, readers ask for it by the same key and may leave a callback for every
// later publication under it.
//
// Every operation names a bucket with its type argument T; a reader finds an object only in the bucket it was
// published in, whatever the object's own class. Values are engine objects; readers test the class of what they get.
// The registry does not own what it holds: a destroyed object reads as empty until its key is published again.
//
// A callback is a receiver and a member function taking a DataManager::Value, so an equal one can be removed later.
// A receiver that is a destroyed engine object is skipped. Main thread only.
class DataManager {
public:
    using Value = engine::Ref<engine::Object>;
    using Updates = engine::Event<Value>;

    DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The object stored under id in bucket T, or an empty reference.
    template <class T>
    Value GetData(const std::string& id) const {
        return Get(typeid(T), id);
    }

    // Subscribes the callback as SubscribeToDataUpdates does, then returns what GetData returns. The callback is
    // not called for the current value: a reader passes the result through the same setter itself.
    template <class T, class Receiver, class Method>
    Value GetData(const std::string& id, Receiver* receiver, Method method) {
        SubscribeToDataUpdates<T>(id, receiver, method);
        return GetData<T>(id);
    }

    // Stores value under id in bucket T, replacing any earlier value, then calls every callback of (T, id) in
    // subscription order with it. Publishing the same object again calls them again.
    template <class T>
    void SetData(const std::string& id, Value value) {
        Set(typeid(T), id, std::move(value));
    }

    // Appends the callback to the list of (T, id) unless its receiver is null; the same callback may be appended
    // more than once and is then called once per entry.
    template <class T, class Receiver, class Method>
    void SubscribeToDataUpdates(const std::string& id, Receiver* receiver, Method method) {
        Updates& updates = UpdatesOf(typeid(T), id);
        if (receiver) updates.Subscribe(receiver, method);
    }

    // Removes the first entry of (T, id) equal to the callback (same receiver, same member function).
    template <class T, class Receiver, class Method>
    void UnsubscribeToDataUpdates(const std::string& id, Receiver* receiver, Method method) {
        if (Updates* updates = FindUpdates(typeid(T), id)) updates->Unsubscribe(receiver, method);
    }

    // Drops the entry of (T, id) when its object is destroyed or empty, and empties that key's callback list; an
    // entry with a live object, or a key never published, is left alone.
    template <class T>
    void RemoveData(const std::string& id) {
        Remove(typeid(T), id);
    }

private:
    using Bucket = std::unordered_map<std::string, Value>;
    // Map nodes stay where they are when the map grows, so a list being raised survives a callback that subscribes
    // under another key.
    using Subscriptions = std::unordered_map<std::string, Updates>;

    Value Get(std::type_index bucket, const std::string& id) const;
    void Set(std::type_index bucket, const std::string& id, Value value);
    void Remove(std::type_index bucket, const std::string& id);
    Updates& UpdatesOf(std::type_index bucket, const std::string& id);
    Updates* FindUpdates(std::type_index bucket, const std::string& id);

    std::unordered_map<std::type_index, Bucket> _datas;
    std::unordered_map<std::type_index, Subscriptions> _actions;
};

}  // namespace game
