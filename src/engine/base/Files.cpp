/*
 * Reads whole files and writes them so that a crash cannot leave half a text under the final name.
 * Both writers share WriteTemporary, which fills and syncs a file beside the target;
 * WriteAllAtomic then renames it into place, while WriteNew links it. SyncFolderOf comes last,
 * because the new name lives in the folder and not in the file. The writers' system calls go
 * through Calls, and a failure is reported from errno.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::Files {

// Truncating lets a temporary left by an earlier crash be reused.
int Calls::OpenToWrite(const char* path) const { return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }
int Calls::OpenFolder(const char* path) const { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
long Calls::Write(int fd, const char* data, std::size_t size) const { return ::write(fd, data, size); }
int Calls::Sync(int fd) const { return ::fsync(fd); }
int Calls::Close(int fd) const { return ::close(fd); }
int Calls::Rename(const char* from, const char* to) const { return ::rename(from, to); }
int Calls::Link(const char* from, const char* to) const { return ::link(from, to); }
int Calls::Unlink(const char* path) const { return ::unlink(path); }

const Calls& SystemCalls() {
    static const Calls system;
    return system;
}

// A folder gives false, and so does a failed lookup: the error code overload does not throw for
// it.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string: inserting no characters marks only the output stream as
    // failed, which is not checked here.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

namespace {
// Call it before any cleanup, since closing or unlinking may change errno. It returns false so
// that a caller can return its result directly.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// Writes and syncs `temporary` whole; on failure it is removed.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view text, std::string* error,
                    const Calls& calls) {
    const int fd = calls.OpenToWrite(temporary.c_str());
    if (fd < 0) return Fail(error, "cannot create " + temporary.string());
    std::size_t written = 0;
    // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
    // byte 4 with 6 left. A call interrupted by a signal is repeated. Empty text skips the loop
    // and still makes an empty file.
    while (written < text.size()) {
        const long n = calls.Write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot write " + temporary.string());
            calls.Close(fd);
            calls.Unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the final name points to it, or a crash after the rename
    // could leave that name on missing text.
    if (calls.Sync(fd) != 0) {
        Fail(error, "cannot sync " + temporary.string());
        calls.Close(fd);
        calls.Unlink(temporary.c_str());
        return false;
    }
    // The descriptor is not closed again after a failed close, as its number may already belong to
    // another file.
    if (calls.Close(fd) != 0) {
        Fail(error, "cannot close " + temporary.string());
        calls.Unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Makes a rename or link into the folder of `path` durable.
void SyncFolderOf(const std::filesystem::path& path, const Calls& calls) {
    // A bare file name has an empty parent, which stands for the current folder. Failures here are
    // ignored: the file is already in place under its name.
    const int dir = calls.OpenFolder(path.parent_path().empty() ? "." : path.parent_path().c_str());
    if (dir >= 0) {
        calls.Sync(dir);
        calls.Close(dir);
    }
}
}  // namespace

bool WriteAllAtomic(const std::filesystem::path& path, std::string_view text, std::string* error, const Calls& calls) {
    // Being in the same folder keeps the temporary on the same file system, which a rename
    // requires. The name is fixed, so writers of one path must take turns.
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteTemporary(temporary, text, error, calls)) return false;
    if (calls.Rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path.string());
        calls.Unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path, calls);
    return true;
}

bool WriteNew(const std::filesystem::path& path, std::string_view text, std::string* error, const Calls& calls) {
    const std::filesystem::path temporary = path.string() + ".new";
    if (!WriteTemporary(temporary, text, error, calls)) return false;
    // A link, unlike a rename, fails when the name is taken.
    const bool linked = calls.Link(temporary.c_str(), path.c_str()) == 0;
    if (!linked) Fail(error, "cannot make " + path.string());
    // The temporary name goes in either case; after a successful link the text lives on under the
    // final name.
    calls.Unlink(temporary.c_str());
    if (linked) SyncFolderOf(path, calls);
    return linked;
}

}  // namespace engine::Files
