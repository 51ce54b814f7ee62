// OutputFiles.cpp -- file and folder writing for the content generator.
#include "content/OutputFiles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

void WriteFileBytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(Path + ": cannot open for writing");
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(Path + ": write failed");
}

void MakeFolder(const std::string& Folder) {
    std::error_code error;
    std::filesystem::create_directories(Folder, error);
    if (error) throw std::runtime_error(Folder + ": " + error.message());
}
