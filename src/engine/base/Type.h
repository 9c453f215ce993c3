#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class IFieldCodec;
class Resolver;

// One authored or saved field of a class: its name and how to reach it inside an object of that class.
// `address` takes a pointer to an object of `owner` (the class that declares the field; upcast first with
// TypeInfo::UpcastTo) and returns the field's address.
struct FieldInfo {
    std::string name;
    const class TypeInfo* owner = nullptr;
    std::function<void*(void* object)> address;
    const IFieldCodec* codec = nullptr;
};

// An injected method of `owner`: called with a pointer to an `owner` object and the container's resolver.
struct InjectInfo {
    const class TypeInfo* owner = nullptr;
    std::function<void(void* object, Resolver& resolver)> call;
};

// The argument of an operation called by name (authored events): none, a bool, an integer, a number or a text.
using OperationArgument = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgumentKind { None, Bool, Int, Float, String };

// An operation of `owner` that content can call by name: `call` takes a pointer to an `owner` object and an
// argument of the kind `argument`.
struct OperationInfo {
    std::string name;
    const class TypeInfo* owner = nullptr;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(void* object, const OperationArgument& argument)> call;
};

// What the engine knows of a registered class: its names, its registered base, how to make one, its field list.
class TypeInfo {
public:
    std::type_index Id() const { return _id; }
    // The last part of the dotted name, used in content files.
    const std::string& Name() const { return _name; }
    // The dotted full name, carried by saved records.
    const std::string& FullName() const { return _fullName; }
    const TypeInfo* Base() const { return _base; }
    bool IsAbstract() const { return _create == nullptr; }

    // True when this is `other` or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    // True when `other` is a registered base of this class, this class itself not counted.
    bool IsProperlyDerivedFrom(const TypeInfo& other) const { return this != &other && IsA(other); }

    // Fields of this class only, in declared order; AllFields adds those of its bases first.
    const std::vector<FieldInfo>& OwnFields() const { return _fields; }
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    // Injected methods of this class and its bases, bases first.
    std::vector<const InjectInfo*> AllInjections() const;
    // Operations that content can call: this class's own first, then its bases'.
    const std::vector<OperationInfo>& OwnOperations() const { return _operations; }
    const OperationInfo* FindOperation(std::string_view name) const;

    // A new object of this class as a pointer to the registered ancestor `Root` (throws when abstract).
    template <class Root>
    std::shared_ptr<Root> Create() const;
    template <class Root>
    std::unique_ptr<Root> CreateUnique() const;

    // Converts a pointer to an object of this class into a pointer to `ancestor`.
    void* UpcastTo(void* object, const TypeInfo& ancestor) const;

private:
    friend class ClassRegistry;
    template <class T>
    friend class Fields;

    void* RawCreate() const;

    std::type_index _id = typeid(void);
    std::string _name;
    std::string _fullName;
    const TypeInfo* _base = nullptr;
    void* (*_create)() = nullptr;
    void* (*_upcast)(void*) = nullptr;  // to _base
    std::vector<FieldInfo> _fields;
    std::vector<InjectInfo> _injections;
    std::vector<OperationInfo> _operations;
    std::vector<std::unique_ptr<IFieldCodec>> _ownedCodecs;
};

// The classes that content, saves and the container can name. One registry belongs to one engine instance; each
// part of the program registers its classes in one plain function.
class ClassRegistry {
public:
    ClassRegistry();
    ~ClassRegistry();
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // Registers T under its dotted full name, with Base as its registered base (void for a root). Classes with a
    // field list are registered through engine::Register (engine/content/Fields.h), which also describes them.
    template <class T, class Base = void>
    TypeInfo& Add(std::string fullName);

    const TypeInfo* Find(std::type_index id) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    template <class T>
    const TypeInfo& Get() const;
    // By full name, or by short name when that is unique.
    const TypeInfo* FindByName(std::string_view name) const;
    // The registered class of an object's dynamic type, or null.
    template <class T>
    const TypeInfo* Of(const T& object) const {
        return Find(typeid(object));
    }
    std::vector<const TypeInfo*> All() const;

    // A table that a module keeps beside the classes (the animated properties of components, their named
    // operations): one per registry, made on first use and owned by the registry.
    template <class X>
    X& Extension() {
        std::shared_ptr<void>& slot = _extensions[typeid(X)];
        if (!slot) slot = std::make_shared<X>();
        return *static_cast<X*>(slot.get());
    }

private:
    TypeInfo& Insert(std::type_index id, std::string fullName);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _byId;
    std::unordered_map<std::string, const TypeInfo*> _byFullName;
    std::unordered_map<std::string, std::vector<const TypeInfo*>> _byShortName;
    std::vector<const TypeInfo*> _order;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _extensions;
};

class UnknownClass : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Root>
std::shared_ptr<Root> TypeInfo::Create() const {
    return std::shared_ptr<Root>(CreateUnique<Root>().release());
}

template <class Root>
std::unique_ptr<Root> TypeInfo::CreateUnique() const {
    const TypeInfo* root = this;
    while (root && root->_id != std::type_index(typeid(Root))) root = root->_base;
    if (!root) throw UnknownClass(_fullName + " is not a " + typeid(Root).name());
    return std::unique_ptr<Root>(static_cast<Root*>(UpcastTo(RawCreate(), *root)));
}

template <class T, class Base>
TypeInfo& ClassRegistry::Add(std::string fullName) {
    TypeInfo& info = Insert(typeid(T), std::move(fullName));
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        info._base = Find(typeid(Base));
        if (!info._base)
            throw UnknownClass("register " + std::string(typeid(Base).name()) + " before " + info._fullName);
        info._upcast = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info._create = []() -> void* { return new T(); };
    return info;
}

template <class T>
const TypeInfo& ClassRegistry::Get() const {
    const TypeInfo* info = Find(typeid(T));
    if (!info) throw UnknownClass(std::string("class not registered: ") + typeid(T).name());
    return *info;
}

}  // namespace engine
