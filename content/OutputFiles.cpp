// OutputFiles.cpp -- file and folder writing for the content generator.
#include "content/OutputFiles.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/core/Files.h"

void WriteFileBytes(const std::string& Path, const std::string& Bytes) {
    // EFileError is a std::runtime_error, and names the file.
    SaveFileAtomic(Path, std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
}

void MakeFolder(const std::string& Folder) {
    std::error_code error;
    std::filesystem::create_directories(Folder, error);
    if (error) throw std::runtime_error(Folder + ": " + error.message());
}
