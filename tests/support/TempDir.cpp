// TempDir.cpp -- the RAII temporary folder of the tests.
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

// mkdtemp replaces the X characters in place, hence the writable, null-terminated copy. FPath
// keeps a trailing slash so the other methods can append relative names directly.
TTempDir::TTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvaro-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("Cannot create a temporary folder from " + pattern);
    FPath = std::string(buffer.data()) + '/';
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

// Folders that already exist are no error. The result always ends in a slash.
std::string TTempDir::MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(FPath + relative);
    std::string path = FPath + relative;
    if (path.back() != '/') path += '/';
    return path;
}

// Creates the parent folders first, since ofstream makes none, and replaces an existing file.
std::string TTempDir::WriteFile(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path path = FPath + relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("Cannot write " + path.string());
    return path.string();
}

// A file that cannot be opened reads as an empty string.
std::string TTempDir::ReadFile(const std::string& relative) const {
    std::ifstream in(FPath + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
