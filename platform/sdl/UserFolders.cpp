// UserFolders.cpp -- the user's data and pictures folders by the XDG base-directory and
// user-dirs conventions (SDL's preference path for the data folder), and folder tests.
#include "platform/sdl/UserFolders.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/core/Files.h"

namespace {

const char* const AppFolderName = "kelvaro";
const char* const PicturesKey = "XDG_PICTURES_DIR";
const char* const HomeVariable = "$HOME";

std::string WithSlash(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    return Folder;
}

std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? value : "";
}

std::string Trimmed(const std::string& Text) {
    const size_t first = Text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = Text.find_last_not_of(" \t\r");
    return Text.substr(first, last - first + 1);
}

// A double-quoted shell word with backslash escapes; the text as it is without quotes.
std::string Unquoted(const std::string& Value) {
    if (Value.size() < 2 || Value.front() != '"' || Value.back() != '"') return Value;
    std::string result;
    for (size_t i = 1; i + 1 < Value.size(); ++i) {
        if (Value[i] == '\\' && i + 2 < Value.size()) ++i;
        result += Value[i];
    }
    return result;
}

std::string UserDirsFile() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = Environment("HOME");
        if (home.empty()) return "";
        config = home + "/.config";
    }
    return WithSlash(config) + "user-dirs.dirs";
}

// The home folder itself, spelled any way ("$HOME", "/home/x/", "/home/x").
bool IsHome(const std::string& Folder, const std::string& Home) {
    return !Home.empty() && WithSlash(Folder) == WithSlash(Home);
}

} // namespace

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", AppFolderName); // makes the folder too
    if (!path) return "";
    std::string folder = path;
    SDL_free(path);
    return WithSlash(folder);
}

std::string PicturesDirFromUserDirs(const std::string& Text, const std::string& Home) {
    std::string result;
    size_t start = 0;
    while (start < Text.size()) {
        size_t end = Text.find('\n', start);
        if (end == std::string::npos) end = Text.size();
        const std::string line = Trimmed(Text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || Trimmed(line.substr(0, equals)) != PicturesKey) continue;
        std::string value = Unquoted(Trimmed(line.substr(equals + 1)));
        // Only a leading $HOME is expanded; a later line of the same key wins.
        if (value.compare(0, 5, HomeVariable) == 0) value = Home + value.substr(5);
        result = value;
    }
    return result;
}

std::string UserPicturesFolder() {
    const std::string home = Environment("HOME");
    std::string folder = Environment(PicturesKey);
    if (folder.empty()) {
        const std::string file = UserDirsFile();
        if (!file.empty() && FileExists(file)) {
            try {
                const std::vector<uint8_t> bytes = ReadFileBytes(file);
                folder = PicturesDirFromUserDirs(std::string(bytes.begin(), bytes.end()), home);
            } catch (const std::exception&) {
                folder.clear(); // an unreadable file names no folder
            }
        }
    }
    // Relative names mean nothing here, and the home folder itself means "none".
    if (folder.empty() || folder[0] != '/' || IsHome(folder, home) || !MakeFolders(folder))
        return UserDataFolder();
    return WithSlash(folder);
}

bool FolderWritable(const std::string& Folder) {
    return DirectoryExists(Folder) && access(Folder.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& Folder) {
    if (Folder.empty()) return false;
    if (DirectoryExists(Folder)) return true;
    // Each parent in turn, from the root down.
    for (size_t slash = Folder.find('/', 1);; slash = Folder.find('/', slash + 1)) {
        const std::string part = Folder.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return DirectoryExists(Folder);
}
