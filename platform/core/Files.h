// Files.h -- file and folder tests, directory listing, path pieces, whole-file reading
// and atomic writing. Paths are this system's ('/' separated); see NativePath in util.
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

// Replaces `path` so that readers see the old or the new file, never a torn one: the
// bytes go to an unnamed temporary file (O_TMPFILE) beside the file, which is given a
// name and renamed over it only when complete; where the file system has no unnamed
// files, a named temporary file is written instead. A symbolic link at `path` is kept:
// its target is replaced, beside the target. EFileError naming the file on failure.
void WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
// Removes the temporary files WriteFileAtomic left beside `path` in a run that was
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
