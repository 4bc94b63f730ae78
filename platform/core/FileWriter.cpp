#include "platform/core/FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Reason(const std::string& path, const char* what) {
    return path + ": " + what + " (" + std::strerror(errno) + ")";
}

// Writes all of `data` to an open descriptor and closes it; false with `error` on any fault.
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
        // Not a plain file: write into it, never replace it.
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            error = Reason(path, "cannot open");
            return false;
        }
        return WriteAndClose(fd, path, data, error);
    }
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    // O_EXCL: a left-over name (or something planted there) is never written through.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason(tmp, "cannot create");
        return false;
    }
    if (!WriteAndClose(fd, tmp, data, error)) {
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

}  // namespace engine
