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

// Whole file contents; EFileError naming the file when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
// Writes a temporary file beside `path`, then renames it over `path`, so readers see the
// old or the new file, never a torn one. EFileError naming the file on failure.
void WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
