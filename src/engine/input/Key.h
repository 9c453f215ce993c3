#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A key of the keyboard, by its place on a US layout: Digit1 is the "1" of the main row, Numpad1 the keypad's.
enum class Key : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Enter, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, Backquote,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, NumpadEnter,
    // clang-format on
    Count
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// The key's name: "A" to "Z", "0" to "9" for the main row, "F1", "Escape", "Space", "LeftShift", "Numpad1"...
std::string_view KeyName(Key key);
// The key of a name, in any letter case; nothing for a name that is no key.
std::optional<Key> FindKey(std::string_view name);

}  // namespace engine
