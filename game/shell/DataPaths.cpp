// DataPaths.cpp -- choosing the data and save folders.
#include "game/shell/DataPaths.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <sys/stat.h>

#include "game/rules/Settings.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/MessageBox.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/UserFolders.h"
#include "util/FileSearch.h"
#include "world/T3DWorld.h"

// The build gives the data folder of an install relative to the binary's folder.
#ifndef KELVARO_INSTALLED_DATA
#define KELVARO_INSTALLED_DATA "../share/kelvaro"
#endif
#ifndef KELVARO_INSTALLED_LOCALE
#define KELVARO_INSTALLED_LOCALE "../share/locale"
#endif

const char* const ControllerMappingsFileName = "gamecontrollerdb.txt";

namespace {

std::string WithSlash(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    return Folder;
}

// "/opt/kelvaro/bin/" + "../share/kelvaro" is "/opt/kelvaro/share/kelvaro/": tidy, so
// messages name the folder plainly. The program's folder has no symbolic links left
// in it (it comes from the running binary's real path), so ".." may be taken lexically.
std::string InstalledDataFolder(const std::string& ExeDir, const std::string& InstalledData) {
    const std::filesystem::path data = InstalledData;
    const std::filesystem::path full = data.is_absolute() ? data : ExeDir / data;
    return WithSlash(full.lexically_normal().string());
}

} // namespace

bool HoldsGameData(const std::string& Folder) {
    return FileExists(Folder + "intro.txt") || DirectoryExists(Folder + "objects") ||
           DirectoryExists(Folder + "textures");
}

TGamePaths ResolveGamePaths(const std::string& ExeDir,
                            const std::vector<std::string>& InstalledData,
                            const std::function<bool(const std::string&)>& Writable,
                            const std::function<std::string()>& UserDataFolder,
                            const std::function<std::string()>& UserConfigFolder) {
    TGamePaths paths;
    std::string installed; // the first of InstalledData that holds data, if any does
    for (const std::string& candidate : InstalledData) {
        const std::string folder = InstalledDataFolder(ExeDir, candidate);
        if (!HoldsGameData(folder)) continue;
        installed = folder;
        break;
    }
    // Neither holding the data: the program's folder, where the game then reports each
    // missing file by name.
    const bool isInstall = !HoldsGameData(ExeDir) && !installed.empty();
    paths.DataDir = isInstall ? installed : ExeDir;
    // An installed program's folder is the system's (bin/), never the place for a
    // player's files, even where this user may write there.
    paths.SaveDir = ExeDir;
    paths.ConfigDir = ExeDir;
    if (isInstall || !Writable(ExeDir)) {
        const std::string user = UserDataFolder();
        if (!user.empty()) paths.SaveDir = WithSlash(user);
        const std::string config = UserConfigFolder ? UserConfigFolder() : std::string();
        paths.ConfigDir = config.empty() ? paths.SaveDir : WithSlash(config);
    }
    return paths;
}

std::vector<std::string> InstalledDataFolders() {
    return {KELVARO_INSTALLED_DATA, "../share/kelvaro", "../share/games/kelvaro"};
}

std::string ResolveLocaleDir(const std::string& DataDir, const std::string& ExeDir,
                             const std::string& InstalledLocale) {
    const std::string own = DataDir + "locale/";
    return DirectoryExists(own) ? own : InstalledDataFolder(ExeDir, InstalledLocale);
}

TGamePaths GamePaths() {
    const std::string exeDir = ExeFolder();
    TGamePaths paths = ResolveGamePaths(exeDir, InstalledDataFolders(), FolderWritable,
                                        UserDataFolder, UserConfigFolder);
    paths.LocaleDir = ResolveLocaleDir(paths.DataDir, exeDir, KELVARO_INSTALLED_LOCALE);
    return paths;
}

void MoveOldSettings(TGamePaths& Paths) {
    if (Paths.ConfigDir == Paths.SaveDir) return;
    const std::string from = Paths.SaveDir + SettingsFileName;
    const std::string to = Paths.ConfigDir + SettingsFileName;
    struct stat info;
    if (lstat(from.c_str(), &info) != 0 || lstat(to.c_str(), &info) == 0) return;
    try {
        MoveFileTo(from, to, TIniFile::MaxFileBytes);
        std::fprintf(stderr, "kelvaro: the settings moved from \"%s\" to \"%s\"\n", from.c_str(),
                     to.c_str());
    } catch (const EFileError& e) {
        std::fprintf(stderr, "kelvaro: %s; the settings stay there for this run\n", e.what());
        Paths.ConfigDir = Paths.SaveDir;
    }
}

void UseDataFolder(const std::string& DataDir) {
    // Unchanged when a read-ahead set it already: its worker threads may be reading it.
    const std::string textures = DataDir + NativePath("textures\\");
    if (TextureFolder != textures) TextureFolder = textures;
    try {
        LoadGameControllerMappings(DataDir + ControllerMappingsFileName);
    } catch (const EFileError& e) {
        // The pads still play, with the layouts SDL knows.
        ShowMessage(e.what());
    }
}
