// FileSaving.cpp -- writing files on POSIX: the game's own files replaced atomically and
// only when they are regular files of the running user, outputs the player names
// written by their kind (atomically, or streamed into a device or a FIFO), a file moved
// between folders, and the temporaries a killed save leaves behind.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/core/CheckedFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/Files.h"

namespace {

constexpr const char* TempInfix = ".tmp";
// A FIFO named as an output is written once a program reads it. It is waited for this
// long at most, so that a FIFO no one reads never keeps the game from ending.
constexpr int FifoReaderWaitMs = 10000;
constexpr int FifoReaderPollMs = 50;
// The bits of a mode that a copy keeps (permissions, set-id and sticky bits).
constexpr mode_t ModeBits = 07777;

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw EFileError("Cannot write file " + Quoted(path) + ": " + why);
}

[[noreturn]] void FailWithErrno(const std::string& path) {
    Fail(path, std::strerror(errno));
}

// What a file that is not a regular one is, for messages; a link (seen without following
// it) too.
std::string KindOf(mode_t mode) {
    return S_ISLNK(mode) ? "a symbolic link" : FileKindName(mode);
}

// Refuses to replace what path (through its links: target) is; names both and why.
[[noreturn]] void Refuse(const std::string& path, const std::string& target,
                         const std::string& what) {
    const std::string subject =
        target == path ? "it is " : "it links to " + Quoted(target) + ", which is ";
    Fail(path, subject + what + "; it was left untouched");
}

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

// Temporary files are named "<file>.tmp<pid>-<n>" beside the file, so that a run killed
// while saving leaves names that say whose they were (RemoveStaleTemporaries).
std::string TempName(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    return name + TempInfix + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// How a file is written in place of another.
struct TReplaceRule {
    bool OwnFilesOnly = true; // only a file of the running user is replaced
    bool MustBeNew = false;   // nothing may be there yet
    mode_t NewMode = 0;       // a new file's mode; 0: the usual 0666 less the umask
};

// Where an atomic write goes: the folder (held open, so that every step works in the
// same one) and name of the file that the path's links end at, and that file as found.
class TSavePlace {
public:
    explicit TSavePlace(const std::string& path) : Target(FollowLinks(path)) {
        const std::string folder = ExtractFilePath(Target);
        Name = ExtractFileName(Target);
        if (Name.empty() || Name == "." || Name == "..")
            Fail(path, path.empty() ? "no file name given" : "the name is a folder's");
        Folder.Reset(
            open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (Folder.Get() < 0) FailWithErrno(path);
        // Not following a link here: one found now came after FollowLinks gave up.
        if (fstatat(Folder.Get(), Name.c_str(), &Found, AT_SYMLINK_NOFOLLOW) == 0)
            Exists = true;
        else if (errno != ENOENT)
            FailWithErrno(path);
    }

    std::string Target; // path followed through its links
    std::string Name;   // Target's name in Folder
    TFileDescriptor Folder;
    bool Exists = false;
    struct stat Found {};
};

// The file as found may be replaced by the rule, or the save is refused.
void CheckReplaceable(const std::string& path, const TSavePlace& place, const TReplaceRule& rule) {
    if (!place.Exists) return;
    if (rule.MustBeNew) Refuse(path, place.Target, "a file already there");
    if (S_ISLNK(place.Found.st_mode))
        Refuse(path, place.Target, "a symbolic link that leads on in a loop or too far");
    if (!S_ISREG(place.Found.st_mode))
        Refuse(path, place.Target, KindOf(place.Found.st_mode) + ", not a regular file");
    if (rule.OwnFilesOnly && place.Found.st_uid != geteuid())
        Refuse(path, place.Target,
               "a file of another user (uid " + std::to_string(place.Found.st_uid) +
                   "), not of the one running the game (uid " + std::to_string(geteuid()) + ")");
}

// A new file takes over what readers and the player see of the old one: its mode, and
// its owner and group where this process may give them (as root, or a group of ours).
bool KeepAttributes(int fd, const TSavePlace& place, const TReplaceRule& rule) {
    if (!place.Exists) return rule.NewMode == 0 || fchmod(fd, rule.NewMode & ModeBits) == 0;
    const int owned = fchown(fd, place.Found.st_uid, place.Found.st_gid);
    (void)owned; // a file of ours otherwise; the mode below matters more
    // After the owner: a change of owner clears the set-id bits.
    return fchmod(fd, place.Found.st_mode & ModeBits) == 0;
}

// Gives the unnamed file fd a temporary name in the place's folder. Through /proc, which
// needs no privilege; AT_EMPTY_PATH would need CAP_DAC_READ_SEARCH.
bool NameUnnamedFile(int fd, const TSavePlace& place, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TempName(place.Name);
        if (linkat(AT_FDCWD, self.c_str(), place.Folder.Get(), temp.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

enum class TTempWrite { Done, Failed, Unsupported };

// The bytes, flushed to the disk, in a new file of the place's folder named temp. First
// through an unnamed file: until it is linked nothing of it has a name, so a kill leaves
// nothing behind. Unsupported when the file system (or the kernel, or a missing /proc)
// does not offer unnamed files; nothing is left then.
TTempWrite WriteUnnamedTemporary(const TSavePlace& place, const TReplaceRule& rule,
                                 const std::vector<uint8_t>& bytes, std::string& temp) {
    TFileDescriptor fd(openat(place.Folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        return (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) ? TTempWrite::Unsupported
                                                                           : TTempWrite::Failed;
    if (!KeepAttributes(fd.Get(), place, rule) || !WriteAll(fd.Get(), bytes) ||
        fsync(fd.Get()) != 0)
        return TTempWrite::Failed;
    if (NameUnnamedFile(fd.Get(), place, temp)) return TTempWrite::Done;
    return errno == ENOENT ? TTempWrite::Unsupported : TTempWrite::Failed;
}

// The same through a named temporary file, removed again on failure.
bool WriteNamedTemporary(const TSavePlace& place, const TReplaceRule& rule,
                         const std::vector<uint8_t>& bytes, std::string& temp) {
    int fd = -1;
    // O_EXCL with the process id and a counter keeps two writers apart.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempName(place.Name);
        fd =
            openat(place.Folder.Get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool written = KeepAttributes(fd, place, rule) && WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) unlinkat(place.Folder.Get(), temp.c_str(), 0);
    errno = error;
    return written;
}

// Renames temp over the place's file. Where nothing was found, nothing that came since
// is replaced either (it is not known to be ours).
bool PutInPlace(const TSavePlace& place, const std::string& temp) {
    const int folder = place.Folder.Get();
    if (!place.Exists) {
        if (renameat2(folder, temp.c_str(), folder, place.Name.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without RENAME_NOREPLACE: as close as it allows.
        struct stat info;
        if (fstatat(folder, place.Name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            errno = EEXIST;
            return false;
        }
    }
    return renameat(folder, temp.c_str(), folder, place.Name.c_str()) == 0;
}

void ReplaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                       const TReplaceRule& rule) {
    const TSavePlace place(path);
    CheckReplaceable(path, place, rule);
    std::string temp;
    TTempWrite written = WriteUnnamedTemporary(place, rule, bytes, temp);
    if (written == TTempWrite::Unsupported)
        written =
            WriteNamedTemporary(place, rule, bytes, temp) ? TTempWrite::Done : TTempWrite::Failed;
    if (written == TTempWrite::Failed) FailWithErrno(path);
    if (!PutInPlace(place, temp)) {
        const int error = errno;
        unlinkat(place.Folder.Get(), temp.c_str(), 0);
        if (error == EEXIST) Refuse(path, place.Target, "a file that appeared while saving");
        errno = error;
        FailWithErrno(path);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    fsync(place.Folder.Get());
}

// Opens a device or FIFO for writing. Without O_NONBLOCK opening a FIFO would wait for a
// reader for ever; with it the open fails (ENXIO) until there is one.
int OpenForStreaming(const std::string& path, mode_t mode) {
    for (int waited = 0;; waited += FifoReaderPollMs) {
        const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO || !S_ISFIFO(mode) || waited >= FifoReaderWaitMs) return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(FifoReaderPollMs));
    }
}

// Writes every byte to a device or FIFO. A reader that went away is a failed write
// (EPIPE), not the end of the program: SIGPIPE is held back meanwhile and taken off again.
bool WriteWithoutSigpipe(int fd, const std::vector<uint8_t>& bytes) {
    sigset_t pipe, old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (!written && error == EPIPE) {
        // SIGPIPE goes to the thread that wrote: this one.
        const timespec now{0, 0};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = error;
    return written;
}

void StreamInto(const std::string& path, mode_t mode, const std::vector<uint8_t>& bytes) {
    TFileDescriptor fd(OpenForStreaming(path, mode));
    if (fd.Get() < 0) {
        if (errno == ENXIO && S_ISFIFO(mode))
            Fail(path, "no program opened the FIFO for reading within " +
                           std::to_string(FifoReaderWaitMs / 1000) + " seconds");
        FailWithErrno(path);
    }
    // What was opened is still what was looked at: a regular file put in its place
    // meanwhile is not overwritten in place.
    struct stat info;
    if (fstat(fd.Get(), &info) != 0) FailWithErrno(path);
    if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode))
        Fail(path, "it changed while it was opened; it was left untouched");
    const int flags = fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailWithErrno(path);
    if (!WriteWithoutSigpipe(fd.Get(), bytes)) FailWithErrno(path);
    if (close(fd.Release()) != 0) FailWithErrno(path);
}

// The process that left a temporary file: the digits after TempInfix, up to '-'.
bool TempOwner(const std::string& name, const std::string& base, pid_t& pid) {
    const std::string prefix = base + TempInfix;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || errno != 0 || value <= 0) return false;
    pid = pid_t(value);
    return true;
}

[[noreturn]] void FailMove(const std::string& from, const std::string& to, const std::string& why) {
    throw EFileError("Cannot move " + Quoted(from) + " to " + Quoted(to) + ": " + why);
}

} // namespace

void SaveFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    ReplaceAtomically(path, bytes, TReplaceRule{});
}

void WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    TReplaceRule anyOwner;
    anyOwner.OwnFilesOnly = false; // the player named it
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) FailWithErrno(path);
        ReplaceAtomically(path, bytes, anyOwner);
    } else if (S_ISREG(info.st_mode)) {
        ReplaceAtomically(path, bytes, anyOwner);
    } else if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        StreamInto(path, info.st_mode, bytes);
    } else {
        Fail(path, "it is " + KindOf(info.st_mode) +
                       ", which takes no output (a regular file, a character device or a FIFO "
                       "does); it was left untouched");
    }
}

void MoveFileTo(const std::string& from, const std::string& to, uint64_t maxBytes) {
    struct stat info;
    if (lstat(from.c_str(), &info) != 0) FailMove(from, to, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) FailMove(from, to, "it is " + KindOf(info.st_mode));
    if (info.st_uid != geteuid()) FailMove(from, to, "it is another user's file");
    int moved = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without RENAME_NOREPLACE: test, then rename.
        struct stat there;
        if (lstat(to.c_str(), &there) == 0)
            errno = EEXIST;
        else
            moved = rename(from.c_str(), to.c_str());
    }
    if (moved == 0) return;
    if (errno == EEXIST) FailMove(from, to, Quoted(to) + " exists already");
    if (errno != EXDEV) FailMove(from, to, std::strerror(errno));
    // Another file system: a copy, then the original goes (or the copy does, if the
    // original cannot, so that there is one file either way).
    TReplaceRule copy;
    copy.MustBeNew = true;
    copy.NewMode = info.st_mode;
    ReplaceAtomically(to, ReadFileBytes(from, maxBytes), copy);
    if (unlink(from.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        unlink(to.c_str());
        FailMove(from, to, "it cannot be removed: " + why);
    }
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string target = FollowLinks(path);
    const std::string folder = ExtractFilePath(target);
    const std::string base = ExtractFileName(target);
    for (const TDirEntry& entry : ListDirectory(folder, base + TempInfix + "*")) {
        pid_t owner = 0;
        if (entry.IsFolder || !TempOwner(entry.Name, base, owner)) continue;
        // A process that still runs may be saving right now (another copy of the game).
        if (owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
        unlink((folder + entry.Name).c_str());
    }
}
