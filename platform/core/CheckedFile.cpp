// CheckedFile.cpp -- look (stat), open without waiting (O_NONBLOCK), look again at what
// was opened (fstat): a name swapped between the two looks cannot slip a FIFO past.
#include "platform/core/CheckedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why Info cannot be read as a file of at most MaxBytes; "" when it can.
std::string KindOrSizeFault(const struct stat& Info, uint64_t MaxBytes) {
    const std::string kind = FileKindName(Info.st_mode);
    if (!kind.empty()) return kind + ", not a regular file";
    if (uint64_t(Info.st_size) > MaxBytes)
        return std::to_string(uint64_t(Info.st_size)) + " bytes, more than " +
               std::to_string(MaxBytes);
    return "";
}

} // namespace

std::string FileKindName(unsigned Mode) {
    if (S_ISREG(Mode)) return "";
    if (S_ISDIR(Mode)) return "a folder";
    if (S_ISFIFO(Mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(Mode)) return "a character device";
    if (S_ISBLK(Mode)) return "a block device";
    if (S_ISSOCK(Mode)) return "a socket";
    return "no regular file";
}

TCheckedFile::TCheckedFile(const std::string& Path, uint64_t MaxBytes) {
    struct stat info;
    if (stat(Path.c_str(), &info) != 0) {
        FFault = std::strerror(errno);
        return;
    }
    FFault = KindOrSizeFault(info, MaxBytes);
    if (!FFault.empty()) return;
    const int fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        FFault = std::strerror(errno);
        return;
    }
    if (fstat(fd, &info) != 0) {
        FFault = std::strerror(errno);
    } else {
        FFault = KindOrSizeFault(info, MaxBytes);
    }
    if (!FFault.empty()) {
        close(fd);
        return;
    }
    FFd = fd;
    FSize = uint64_t(info.st_size);
}

TCheckedFile::~TCheckedFile() {
    if (FFd >= 0) close(FFd);
}

int TCheckedFile::Release() {
    const int fd = FFd;
    FFd = -1;
    return fd;
}

bool TCheckedFile::ReadAll(std::vector<uint8_t>& Bytes) {
    Bytes.clear();
    if (FFd < 0) return false;
    // The size was checked against the caller's limit, so it is safe to take at once.
    Bytes.resize(size_t(FSize));
    size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = pread(FFd, Bytes.data() + done, Bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            FFault = std::strerror(errno);
            Bytes.clear();
            return false;
        }
        if (n == 0) break; // it shrank since it was measured
        done += size_t(n);
    }
    Bytes.resize(done);
    return true;
}
