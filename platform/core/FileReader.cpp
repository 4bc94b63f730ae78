#include "platform/core/FileReader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Reason(const std::string& path, const char* what) {
    return path + ": " + what + " (" + std::strerror(errno) + ")";
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a plain file";
    if (S_ISSOCK(mode)) return "is a socket, not a plain file";
    return "is not a plain file";
}

}  // namespace

FileReader::Result FileReader::ReadStored(const std::string& path, size_t limit, std::string& text,
                                          std::string& error) {
    text.clear();
    struct stat st {};
    // Looked at before it is opened: opening some devices already does something.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return Result::Missing;
        error = Reason(path, "cannot read");
        return Result::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": " + KindOf(st.st_mode);
        return Result::Refused;
    }
    // Non-blocking: should a FIFO take the file's place between the look and the open, the open
    // still returns at once, and the second look below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(path, "cannot read");
        return Result::Refused;
    }
    auto refuse = [&](std::string why) {
        ::close(fd);
        error = std::move(why);
        text.clear();
        return Result::Refused;
    };
    if (::fstat(fd, &st) != 0) return refuse(Reason(path, "cannot read"));
    if (!S_ISREG(st.st_mode)) return refuse(path + ": " + KindOf(st.st_mode));
    const std::string tooLarge = path + ": is larger than " + std::to_string(limit) + " bytes";
    if (static_cast<unsigned long long>(st.st_size) > limit) return refuse(tooLarge);
    // The size may change while it is read: one byte past the limit is enough to tell.
    text.resize(limit + 1);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(Reason(path, "cannot read"));
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > limit) return refuse(tooLarge);
    text.resize(done);
    ::close(fd);
    return Result::Read;
}

}  // namespace engine
