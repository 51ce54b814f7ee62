// FileSearch.cpp -- the recursive file search, the program folder and the conversion
// of the program's '\'-separated data names into paths of this system.
#include "util/FileSearch.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"

namespace {

// Real paths of the folders being searched, outermost first. A symbolic link that leads
// back to one of them would make the search run forever, so such a folder is skipped.
using TFolderChain = std::vector<std::filesystem::path>;

std::string WithTrailingSeparator(std::string folder) {
    // The program writes folders with '\'; both separators end a folder name.
    if (folder.back() == '\\')
        folder.back() = '/';
    else if (folder.back() != '/')
        folder += '/';
    return folder;
}

std::string FindFileBelow(const std::string& fileName, const std::string& folder,
                          TFolderChain& chain) {
    for (const TDirEntry& entry : ListDirectory(folder, fileName))
        if (FileExists(folder + entry.Name)) return folder + entry.Name;

    for (const TDirEntry& entry : ListDirectory(folder, "*")) {
        if (entry.Name == "." || entry.Name == "..") continue;
        const std::string sub = folder + entry.Name;
        if (!DirectoryExists(sub)) continue;
        std::error_code error;
        std::filesystem::path real = std::filesystem::canonical(sub, error);
        if (error || std::find(chain.begin(), chain.end(), real) != chain.end()) continue;
        chain.push_back(real);
        std::string found = FindFileBelow(fileName, sub + '/', chain);
        chain.pop_back();
        if (!found.empty()) return found;
    }
    return "";
}

} // namespace

void FindFileIn(const std::string& FileName, const std::string& Folder, std::string& Found) {
    if (Folder.empty()) return;
    const std::string folder = WithTrailingSeparator(Folder);
    TFolderChain chain;
    std::error_code error;
    chain.push_back(std::filesystem::canonical(folder, error));
    Found = FindFileBelow(FileName, folder, chain);
}

std::string ExeFolder() {
    return ExtractFilePath(ExeFileName());
}

std::string NativePath(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
