#include "platform/core/FileWriter.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::string& path, const char* what) {
    return path + ": " + what + " (" + std::strerror(errno) + ")";
}

const char kTemporary[] = ".tmp";

std::string TemporaryOf(const std::string& path) {
    return path + kTemporary + std::to_string(::getpid());
}

// Writes all of `data` to an open descriptor and closes it; false with `error` (naming `path`)
// on any fault.
bool WriteAndClose(int fd, const std::string& path, std::string_view data, std::string& error) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            error = Reason(path, "cannot write");
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        error = Reason(path, "cannot close");
        return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

bool FileWriter::Write(const std::string& path, std::string_view data, std::string& error) {
    if (path.empty()) {
        error = "no file name given";
        return false;
    }
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        error = path + ": is a directory";
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // Not a plain file: write into it, never replace it. A FIFO nobody reads would keep
        // the open waiting for ever; opened without waiting it fails at once instead, and the
        // writes to one that is read then wait for the reader as usual.
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENXIO) {
                error = path + ": cannot open (a FIFO that nothing reads)";
                return false;
            }
            error = Reason(path, "cannot open");
            return false;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            error = Reason(path, "cannot open");
            ::close(fd);
            return false;
        }
        return WriteAndClose(fd, path, data, error);
    }
    const std::string tmp = TemporaryOf(path);
    // O_EXCL: a left-over name (or something planted there) is never written through.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason(path, "cannot create");
        return false;
    }
    if (!WriteAndClose(fd, path, data, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Reason(path, "cannot replace");
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool FileWriter::CanWrite(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no file name given";
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = path + ": is a directory";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            // Written through: what it leads to must take writing. A FIFO is not opened here,
            // that would wait for a reader.
            if (::access(path.c_str(), W_OK) != 0) {
                error = Reason(path, "cannot open");
                return false;
            }
            return true;
        }
    }
    // A plain file or none: the temporary file is made in the folder.
    const std::string folder = FolderOf(path);
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0) {
        error = Reason(path, "cannot create");
        return false;
    }
    if (!S_ISDIR(fst.st_mode)) {
        errno = ENOTDIR;
        error = Reason(path, "cannot create");
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = Reason(path, "cannot create");
        return false;
    }
    return true;
}

int FileWriter::RemoveStaleTemporaries(const std::string& path) {
    if (path.empty()) return 0;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + kTemporary;
    std::error_code ec;
    fs::directory_iterator it(FolderOf(path), ec);
    int removed = 0;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long pid = std::stol(digits);
        // A run still writing (another instance, or this one) keeps its file.
        if (pid == ::getpid() ||
            (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)))
            continue;
        std::error_code kindError;
        if (!it->is_regular_file(kindError) || it->is_symlink(kindError)) continue;
        if (fs::remove(it->path(), kindError)) ++removed;
    }
    return removed;
}

}  // namespace engine
