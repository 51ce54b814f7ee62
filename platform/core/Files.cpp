// Files.cpp -- file tests, directory listing with the class library's case-blind
// wildcard patterns, path pieces, whole-file reading, links and damaged files moved
// aside on POSIX. Writing is in FileSaving.cpp.
#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/CheckedFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileDescriptor.h"

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// '*' matches any run of characters, '?' any one; everything else, '[' and '\' too,
// stands for itself, compared without regard to ASCII case.
bool WildcardMatch(const char* pattern, const char* name) {
    const char* star = nullptr; // the last '*' seen, to backtrack to
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && LowerAscii(*pattern) == LowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// Reading reserves the file's size up front, but never more than this: a file's size
// is only a promise (it may shrink, or be sparse).
constexpr uint64_t MaxReserveBytes = uint64_t(64) << 20;
// Symbolic links followed before giving up (the system's own limit, ELOOP).
constexpr int MaxLinkHops = 40;

std::string ErrorText() {
    return std::strerror(errno);
}

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& path) {
    throw EFileError(what + " \"" + path + "\": " + ErrorText());
}

// Opens the regular file at path for reading (TCheckedFile: what is no regular file is
// refused before it is opened, so no FIFO waits for a writer and no device is opened);
// Size receives its size. EFileError naming the file and why otherwise.
int OpenRegularFile(const std::string& path, uint64_t& Size) {
    TCheckedFile file(path, UINT64_MAX);
    if (!file.IsOpen()) throw EFileError("Cannot read file \"" + path + "\": " + file.Fault());
    Size = file.Size();
    return file.Release();
}

} // namespace

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<TDirEntry> ListDirectory(const std::string& folder, const std::string& pattern) {
    std::vector<TDirEntry> entries;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return entries;
    // On the class library's platform "*.*" lists every entry, names without a dot too.
    const std::string effective = pattern == "*.*" ? "*" : pattern;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    while (dirent* entry = readdir(dir)) {
        if (!WildcardMatch(effective.c_str(), entry->d_name)) continue;
        TDirEntry e;
        e.Name = entry->d_name;
        e.IsFolder = DirectoryExists(prefix + e.Name);
        entries.push_back(std::move(e));
    }
    closedir(dir);
    return entries;
}

std::string ExtractFilePath(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path) {
    size_t cut = path.find_last_of("./");
    if (cut == std::string::npos || path[cut] != '.') return "";
    return path.substr(cut);
}

std::string LowerCase(const std::string& s) {
    std::string result = s;
    for (char& c : result)
        c = LowerAscii(c);
    return result;
}

std::string ExeFileName() {
    std::string buffer(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0 || size_t(n) >= buffer.size()) return "";
    buffer.resize(size_t(n));
    return buffer;
}

namespace {

[[noreturn]] void RaiseTooLarge(const std::string& path, uint64_t maxBytes) {
    throw EFileError("Cannot read file \"" + path + "\": larger than " + std::to_string(maxBytes) +
                     " bytes");
}

// ReadFileHead; with WholeOrNothing, a file whose size is above maxBytes is refused
// before a byte of it is read.
std::vector<uint8_t> ReadHead(const std::string& path, uint64_t maxBytes, bool* more,
                              bool WholeOrNothing) {
    uint64_t size = 0;
    TFileDescriptor fd(OpenRegularFile(path, size));
    if (WholeOrNothing && size > maxBytes) RaiseTooLarge(path, maxBytes);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(std::min({size, maxBytes, MaxReserveBytes})));
    uint8_t chunk[65536];
    // One byte past the limit tells whether the file goes on.
    const uint64_t wanted = maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1;
    while (bytes.size() < wanted) {
        const size_t ask = size_t(std::min<uint64_t>(sizeof chunk, wanted - bytes.size()));
        ssize_t n = read(fd.Get(), chunk, ask);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseFileError("Cannot read file", path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    const bool longer = bytes.size() > maxBytes;
    if (longer) bytes.resize(size_t(maxBytes));
    if (more) *more = longer;
    return bytes;
}

} // namespace

std::vector<uint8_t> ReadFileHead(const std::string& path, uint64_t maxBytes, bool* more) {
    return ReadHead(path, maxBytes, more, false);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path, uint64_t maxBytes) {
    bool more = false;
    // A file that grows while it is read is caught by the reading itself.
    std::vector<uint8_t> bytes = ReadHead(path, maxBytes, &more, true);
    if (more) RaiseTooLarge(path, maxBytes);
    return bytes;
}

std::vector<uint8_t> ReadFileTail(const std::string& path, uint64_t maxBytes, uint64_t& size) {
    TFileDescriptor fd(OpenRegularFile(path, size));
    const uint64_t start = size - std::min(size, maxBytes);
    std::vector<uint8_t> bytes(size_t(size - start));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pread(fd.Get(), bytes.data() + done, bytes.size() - done, off_t(start + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseFileError("Cannot read file", path);
        }
        if (n == 0) break; // the file shrank meanwhile
        done += size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

bool EntryExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || size_t(n) >= target.size()) return current;
        target.resize(size_t(n));
        current = target.front() == '/' ? target : ExtractFilePath(current) + target;
    }
    return current; // a loop: the write fails on it and says so
}

std::string MoveAside(const std::string& path) {
    constexpr int MaxKept = 1000;
    for (int n = 0; n < MaxKept; ++n) {
        const std::string aside = path + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
        // RENAME_NOREPLACE: a name taken between a test and a plain rename would be lost.
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return "";
        // A file system without RENAME_NOREPLACE: test, then rename.
        struct stat info;
        if (lstat(aside.c_str(), &info) == 0) continue;
        return rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
    }
    errno = EEXIST;
    return "";
}
