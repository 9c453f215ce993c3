#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

bool Exists(const std::filesystem::path& path);
// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Replaces the file whole: writes a temporary beside it, flushes it to disk and renames it over the old one, so that
// a crash leaves the old text or the new one, never a mixture. Returns false (with the reason) on any failure, and
// then the old file is untouched.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
// Writes a file that must not exist yet, whole: a crash leaves no file or the whole text, and an existing file is
// never replaced. Returns false (with the reason) when the file exists or on any failure.
bool WriteNew(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace engine::Files
