#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/attributes/IAttributable.h"
#include "game/core/attributes/TextAttributes.h"

namespace attribute_tests {

// The class name of an object without its namespace, for readable expectations.
template <class T>
std::string ClassName(const T& object) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(game::ClassOf(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : game::ClassOf(object).name();
    std::free(demangled);
    return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

// Records the events it is subscribed to, in order: "changed", "value <v>", "added <Class>", "removed <Class>",
// and keeps the attributes that the container events carried.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<game::IAttribute>> carried;

    void Changed(game::IAttribute&) { lines.emplace_back("changed"); }
    template <class V>
    void Value(const V& value) {
        std::ostringstream out;
        out << "value";
        if constexpr (std::is_arithmetic_v<V>) out << " " << value;
        lines.push_back(out.str());
    }
    void Text(const game::OptionalText& value) { lines.push_back("value " + (value ? "'" + *value + "'" : "none")); }
    void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& a) {
        lines.push_back("added " + ClassName(*a));
        carried.push_back(a);
    }
    void Removed(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& a) {
        lines.push_back("removed " + ClassName(*a));
        carried.push_back(a);
    }

    // Both container events.
    void Watch(game::IAttributable& container) {
        container.OnAttributeAdded().Subscribe(this, &EventLog::Added);
        container.OnAttributeRemoved().Subscribe(this, &EventLog::Removed);
    }
    // OnChanged and the typed OnValueChanged of a value attribute.
    template <class A>
        requires requires(A& a) { a.Value(); }
    void Watch(A& attribute) {
        attribute.OnChanged().Subscribe(this, &EventLog::Changed);
        using V = std::decay_t<decltype(attribute.Value())>;
        if constexpr (std::is_same_v<V, game::OptionalText>)
            attribute.OnValueChanged().Subscribe(this, &EventLog::Text);
        else
            attribute.OnValueChanged().Subscribe(this, &EventLog::template Value<V>);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace attribute_tests
