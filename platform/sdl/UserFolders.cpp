// UserFolders.cpp -- the user's data, settings and pictures folders by the XDG
// base-directory and user-dirs conventions, and folder tests. Not through SDL's
// preference path: it takes an empty XDG_DATA_HOME for a folder (the file system's root).
#include "platform/sdl/UserFolders.h"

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
// A user-dirs.dirs file holds a dozen lines; a far larger one is not read.
constexpr uint64_t MaxUserDirsBytes = 1 << 20;
// The base-directory rules' mode for the folders they make.
constexpr unsigned PrivateFolderMode = 0700;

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

bool IsAbsolute(const std::string& Folder) {
    return !Folder.empty() && Folder[0] == '/';
}

std::string UserDirsFile() {
    const std::string config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    return config.empty() ? "" : config + "user-dirs.dirs";
}

// The game's folder under an XDG base folder, made when missing; "" when there is none.
std::string AppFolderUnder(const char* Variable, const char* HomeRelative) {
    const std::string base = XdgBaseFolder(Variable, HomeRelative);
    if (base.empty()) return "";
    const std::string folder = base + AppFolderName + "/";
    return MakeFolders(folder, PrivateFolderMode) ? folder : "";
}

// The home folder itself, spelled any way ("$HOME", "/home/x/", "/home/x").
bool IsHome(const std::string& Folder, const std::string& Home) {
    return !Home.empty() && WithSlash(Folder) == WithSlash(Home);
}

} // namespace

std::string XdgBaseFolder(const char* Variable, const char* HomeRelative) {
    const std::string value = Environment(Variable);
    if (IsAbsolute(value)) return WithSlash(value);
    const std::string home = Environment("HOME");
    return IsAbsolute(home) ? WithSlash(home) + HomeRelative + "/" : "";
}

std::string UserDataFolder() {
    return AppFolderUnder("XDG_DATA_HOME", ".local/share");
}

std::string UserConfigFolder() {
    return AppFolderUnder("XDG_CONFIG_HOME", ".config");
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
    if (!IsAbsolute(folder)) {
        const std::string file = UserDirsFile();
        if (!file.empty() && FileExists(file)) {
            try {
                const std::vector<uint8_t> bytes = ReadFileBytes(file, MaxUserDirsBytes);
                folder = PicturesDirFromUserDirs(std::string(bytes.begin(), bytes.end()), home);
            } catch (const std::exception&) {
                folder.clear(); // an unreadable file names no folder
            }
        }
    }
    // Relative names mean nothing here, and the home folder itself means "none".
    if (!IsAbsolute(folder) || IsHome(folder, home) || !MakeFolders(folder))
        return UserDataFolder();
    return WithSlash(folder);
}

bool FolderWritable(const std::string& Folder) {
    return DirectoryExists(Folder) && access(Folder.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& Folder, unsigned Mode) {
    if (Folder.empty()) return false;
    if (DirectoryExists(Folder)) return true;
    // Each parent in turn, from the root down.
    for (size_t slash = Folder.find('/', 1);; slash = Folder.find('/', slash + 1)) {
        const std::string part = Folder.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), mode_t(Mode)) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos) break;
    }
    return DirectoryExists(Folder);
}
