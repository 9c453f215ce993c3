#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// The system calls that the whole-file writes below make, one method each, with the calls' own results and errno.
// The default is the system itself; a test derives from it to fail any one call.
class Calls {
public:
    virtual ~Calls() = default;
    // open(2) of a file to write (created when missing, emptied), or of a folder to sync.
    virtual int OpenToWrite(const char* path) const;
    virtual int OpenFolder(const char* path) const;
    virtual long Write(int fd, const char* data, std::size_t size) const;
    virtual int Sync(int fd) const;
    virtual int Close(int fd) const;
    virtual int Rename(const char* from, const char* to) const;
    virtual int Link(const char* from, const char* to) const;
    virtual int Unlink(const char* path) const;
};
// The system's own calls.
const Calls& SystemCalls();

bool Exists(const std::filesystem::path& path);
// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Replaces the file whole: writes a temporary beside it, flushes it to disk and renames it over the old one, so that
// a crash leaves the old text or the new one, never a mixture. Returns false (with the reason) on any failure, and
// then the old file is untouched.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
                    const Calls& calls = SystemCalls());
// Writes a file that must not exist yet, whole: a crash leaves no file or the whole text, and an existing file is
// never replaced. Returns false (with the reason) when the file exists or on any failure.
bool WriteNew(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
              const Calls& calls = SystemCalls());

}  // namespace engine::Files
