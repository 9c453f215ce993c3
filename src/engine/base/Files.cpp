#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::Files {

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

namespace {
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// Writes and syncs `temporary` whole; on failure it is removed.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view text, std::string* error) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temporary.string());
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot write " + temporary.string());
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Fail(error, "cannot sync " + temporary.string());
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        Fail(error, "cannot close " + temporary.string());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Makes a rename or link into the folder of `path` durable.
void SyncFolderOf(const std::filesystem::path& path) {
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
}  // namespace

bool WriteAllAtomic(const std::filesystem::path& path, std::string_view text, std::string* error) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteTemporary(temporary, text, error)) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path.string());
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool WriteNew(const std::filesystem::path& path, std::string_view text, std::string* error) {
    const std::filesystem::path temporary = path.string() + ".new";
    if (!WriteTemporary(temporary, text, error)) return false;
    // A link, unlike a rename, fails when the name is taken.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    if (!linked) Fail(error, "cannot make " + path.string());
    ::unlink(temporary.c_str());
    if (linked) SyncFolderOf(path);
    return linked;
}

}  // namespace engine::Files
