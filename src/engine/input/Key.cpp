/*
 * Keys and their text names are converted both ways through one table, indexed by the key's
 * numeric value.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match the enumerators of Key exactly. Digit1 has the value 27, after 26 letters
// and Digit0, and Names[27] is "1".
constexpr std::array<std::string_view, KeyCount> Names = {
    // clang-format off
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Space", "Enter", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Up", "Down", "Left", "Right",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote", "Comma", "Period", "Slash", "Backslash",
    "Backquote",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9",
    "NumpadEnter",
    // clang-format on
};

// Missing initialisers leave empty names at the end, which this catches. It does not notice two
// names in the wrong order.
static_assert(!Names.back().empty(), "a name for every key");

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// A value outside the table, such as Key::Count, gives "?".
std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view("?");
}

std::optional<Key> FindKey(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameIgnoringCase(Names[i], name)) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
