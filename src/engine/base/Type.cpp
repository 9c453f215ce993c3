/*
 * Answers questions about a registered class by walking its base links until they run out, and
 * keeps the tables that find classes. Lookups by name stop at the first match, so a derived class
 * hides a base's member of the same name. ClassRegistry::Insert enters the names;
 * ClassRegistry::Add then fills in the base, upcast and create function used here.
 */
#include "engine/base/Type.h"

#include <algorithm>

#include "engine/base/FieldCodec.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->_base)
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // Collected from derived to root and read backwards below: for C deriving from B deriving from
    // A, the fields come out as A's, B's, then C's.
    for (const TypeInfo* t = this; t; t = t->_base) chain.push_back(t);
    std::vector<const FieldInfo*> fields;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->_fields) fields.push_back(&f);
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->_base)
        for (const auto& f : t->_fields)
            if (f.name == name) return &f;
    return nullptr;
}

std::vector<const InjectInfo*> TypeInfo::AllInjections() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->_base) chain.push_back(t);
    std::vector<const InjectInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& i : (*it)->_injections) result.push_back(&i);
    return result;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->_base)
        for (const auto& o : t->_operations)
            if (o.name == name) return &o;
    return nullptr;
}

void* TypeInfo::RawCreate() const {
    if (!_create) throw UnknownClass(_fullName + " cannot be made: it is abstract");
    return _create();
}

void* TypeInfo::UpcastTo(void* object, const TypeInfo& ancestor) const {
    for (const TypeInfo* t = this; t; t = t->_base) {
        if (t == &ancestor) return object;
        if (!t->_upcast) break;
        // A base may sit at another address inside the object, so the pointer is cast one level at
        // a time and must match the class t stands for at each step.
        object = t->_upcast(object);
    }
    throw UnknownClass(_fullName + " does not derive from " + ancestor._fullName);
}

ClassRegistry::ClassRegistry() = default;
ClassRegistry::~ClassRegistry() = default;

TypeInfo& ClassRegistry::Insert(std::type_index id, std::string fullName) {
    // Both checks come before the first write, so a duplicate id or name leaves the tables as they
    // were.
    if (_byId.contains(id)) throw UnknownClass("class registered twice: " + fullName);
    if (_byFullName.contains(fullName)) throw UnknownClass("class name registered twice: " + fullName);
    auto info = std::make_unique<TypeInfo>();
    info->_id = id;
    info->_fullName = fullName;
    const auto dot = fullName.rfind('.');
    info->_name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    TypeInfo& ref = *info;
    _byFullName[fullName] = &ref;
    _byShortName[ref._name].push_back(&ref);
    _order.push_back(&ref);
    // Moving the unique_ptr into the map leaves the TypeInfo itself in place, so the raw pointers
    // stored above stay valid.
    _byId.emplace(id, std::move(info));
    return ref;
}

const TypeInfo* ClassRegistry::Find(std::type_index id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second.get();
}

const TypeInfo* ClassRegistry::FindByName(std::string_view name) const {
    if (auto it = _byFullName.find(std::string(name)); it != _byFullName.end()) return it->second;
    // A short name shared by two classes finds neither of them; only the full name tells them
    // apart.
    if (auto it = _byShortName.find(std::string(name)); it != _byShortName.end() && it->second.size() == 1)
        return it->second.front();
    return nullptr;
}

std::vector<const TypeInfo*> ClassRegistry::All() const { return _order; }

}  // namespace engine
