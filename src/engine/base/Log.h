#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The program's log, on standard error. Error lines carry the word "error".
namespace Log {
void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

using Listener = std::function<void(LogLevel, std::string_view)>;
// Adds a listener that sees every line (tests and the automatic player count error lines); returns its id.
int AddListener(Listener listener);
void RemoveListener(int id);
// Quiets standard error below the given level (tests keep it for failures only).
void SetConsoleLevel(LogLevel level);
}  // namespace Log

}  // namespace engine
