// TempDir.h -- a temporary folder for tests that need files on disk; it and everything
// in it are removed when the object goes out of scope.
#pragma once
#include <string>

class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    // The folder, ending in '/'.
    const std::string& Path() const { return FPath; }
    // Path() + relative.
    std::string File(const std::string& relative) const { return FPath + relative; }
    // Creates relative (and its parents) below the folder; returns its path ending in '/'.
    std::string MakeFolder(const std::string& relative) const;
    // Writes bytes to relative (creating parent folders); returns the file's path.
    std::string WriteFile(const std::string& relative, const std::string& bytes) const;
    // The whole contents of relative; "" when it cannot be read.
    std::string ReadFile(const std::string& relative) const;

private:
    std::string FPath;
};
