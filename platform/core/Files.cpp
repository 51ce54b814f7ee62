// Files.cpp -- file tests, directory listing with the class library's case-blind
// wildcard patterns, path pieces, and whole-file reading and atomic writing on POSIX.
#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Errors.h"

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

std::string ErrorText() {
    return std::strerror(errno);
}

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& path) {
    throw EFileError(what + " \"" + path + "\": " + ErrorText());
}

// Closes a descriptor when it goes out of scope.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

// Writes every byte; false with errno set on failure.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += size_t(n);
    }
    return true;
}

// Creates a new file beside `path` that no one else uses; -1 with errno set on failure.
int CreateTempBeside(const std::string& path, std::string& temp) {
    // O_EXCL with the process id and a counter keeps two writers apart.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) RaiseFileError("Cannot open file", path);
    struct stat info;
    if (fstat(fd.Get(), &info) != 0) RaiseFileError("Cannot read file", path);
    if (!S_ISREG(info.st_mode)) {
        errno = EISDIR;
        RaiseFileError("Cannot read file", path);
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(info.st_size)); // one buffer for the usual case of an unchanging file
    uint8_t chunk[65536];
    for (;;) {
        ssize_t n = read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseFileError("Cannot read file", path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary file lives in the same folder so the rename cannot cross file systems.
    std::string temp;
    int fd = CreateTempBeside(path, temp);
    if (fd < 0) RaiseFileError("Cannot create file", path);
    bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(temp.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temp.c_str());
        errno = error;
        RaiseFileError("Cannot write file", path);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::string folder = ExtractFilePath(path);
    TFileDescriptor dir(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() >= 0) fsync(dir.Get());
}
