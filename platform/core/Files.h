// Files.h -- file and folder tests, directory listing, path pieces, whole-file reading,
// and writing: own files atomically, outputs the player names into whatever they are.
// Paths are this system's ('/' separated); see NativePath in util.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

bool FileExists(const std::string& path);      // an existing regular file
bool DirectoryExists(const std::string& path); // an existing folder

struct TDirEntry {
    std::string Name; // as the directory holds it
    bool IsFolder = false;
};
// Entries of Folder whose names match Pattern ('*' and '?' wildcards) without regard to
// case, in the order the directory yields them; "." and ".." are listed for "*" too,
// as the class library does. A missing folder gives an empty list.
std::vector<TDirEntry> ListDirectory(const std::string& folder, const std::string& pattern);

std::string ExtractFilePath(const std::string& path); // up to and including the last '/'
std::string ExtractFileName(const std::string& path); // after the last '/'
std::string ExtractFileExt(const std::string& path);  // from the last '.' of the name, or ""
std::string LowerCase(const std::string& s);          // ASCII letters only, like the VCL

// The running program file, as an absolute path.
std::string ExeFileName();

// Whole file contents; EFileError naming the file when it cannot be read, or when it
// holds more than maxBytes (such a file is refused by its size, unread).
std::vector<uint8_t> ReadFileBytes(const std::string& path, uint64_t maxBytes = UINT64_MAX);
// The first maxBytes bytes at most; *more (when given) tells whether the file goes on.
// A sparse file of a terabyte costs no more than its head. EFileError naming the file.
// Every reader takes regular files only: anything else (a folder, a FIFO, a device) is
// an EFileError that says what it is, and is never opened for reading, so nothing waits
// for a FIFO's writer.
std::vector<uint8_t> ReadFileHead(const std::string& path, uint64_t maxBytes, bool* more);
// The size of the regular file at path, and its last maxBytes bytes at most (all of it
// when shorter). EFileError naming the file.
std::vector<uint8_t> ReadFileTail(const std::string& path, uint64_t maxBytes, uint64_t& size);
// Anything at all at path, of any kind (a file, a folder, a FIFO, ...), following links.
bool EntryExists(const std::string& path);

// The game's own files ("peli.ini", "score.dat", screenshots, generated content).
// Replaces `path` so that readers see the old or the new file, never a torn one: the
// bytes go to an unnamed temporary file (O_TMPFILE) beside the file, which is given a
// name and renamed over it only when complete; where the file system has no unnamed
// files, a named temporary file is written instead. A symbolic link at `path` is kept:
// its final target is replaced, beside the target, keeping its mode. Only a regular file
// of the running user is ever replaced: a target that is anything else (a device, a
// FIFO, a socket, a folder, another user's file) is left untouched. EFileError naming
// the file, and why, on failure.
void SaveFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
// An output the player named (on the command line): written as SaveFileAtomic writes,
// whoever owns the file, when it is a regular file or does not exist; streamed into it
// when it is a character device or a FIFO (/dev/stdout, /dev/null, a pipe to a pager),
// waiting a few seconds at most for a FIFO's reader; refused when it is anything else.
// EFileError naming the file on any failure, a failed write into a device too.
void WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Moves a regular file of the running user from `from` to `to`, where nothing may be
// yet: renamed, or copied (at most maxBytes, its mode kept) and removed across file
// systems. EFileError naming both files, and why, when it cannot; `from` is then as it
// was.
void MoveFileTo(const std::string& from, const std::string& to, uint64_t maxBytes);
// Removes the temporary files SaveFileAtomic left beside `path` in a run that was
// killed while saving (those of processes that no longer exist); a start-up chore.
void RemoveStaleTemporaries(const std::string& path);
// `path` followed through symbolic links to the file they end at (which may not exist
// yet); `path` itself when it is no link. Relative link targets count from the link's
// folder.
std::string FollowLinks(const std::string& path);
// Renames a damaged file to the first free name of path + ".bad", ".bad.1", ".bad.2",
// ... (never replacing one kept before) and returns that name; "" when it cannot be
// moved (errno says why).
std::string MoveAside(const std::string& path);
