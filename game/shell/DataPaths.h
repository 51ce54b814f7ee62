// DataPaths.h -- where the game reads its data and keeps the player's files.
//
// Data (objects, textures, intro, an optional gamecontrollerdb.txt) is read from the
// program's folder when it holds the data (the build tree, a portable unpacked copy),
// else from the installed data folder beside the binary's ("../share/kelvaro", or
// "../share/games/kelvaro" in Debian's layout for games).
// "peli.ini" and "score.dat" stay in the program's folder when it is such a copy and
// can be written to, as the game has always kept them; otherwise "score.dat" goes to
// the user's data folder and "peli.ini" to the user's settings folder, so a read-only or
// system-wide install still saves.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct TGamePaths {
    std::string DataDir;   // ends in '/'
    std::string SaveDir;   // "score.dat"; ends in '/'
    std::string ConfigDir; // "peli.ini"; ends in '/'
    std::string LocaleDir; // text catalogues; ends in '/'
};

// The rule on given folders. ExeDir ends in '/'; InstalledData are the folders an install
// may keep its data in, each absolute or relative to ExeDir, tried in order (the first
// that holds data is the install's); UserDataFolder is asked only when it is needed and
// may give "" (no such folder), in which case the files stay in the program's folder.
// UserConfigFolder likewise for the settings, which without it (or when it gives "") stay
// beside the high scores.
TGamePaths ResolveGamePaths(const std::string& ExeDir,
                            const std::vector<std::string>& InstalledData,
                            const std::function<bool(const std::string&)>& Writable,
                            const std::function<std::string()>& UserDataFolder,
                            const std::function<std::string()>& UserConfigFolder = nullptr);

// The data folders this program looks for beside its folder: the one it was installed
// with first, then "../share/kelvaro" and "../share/games/kelvaro", so a tree moved
// between the two layouts still finds its data.
std::vector<std::string> InstalledDataFolders();

// The text catalogues' folder: the data folder's "locale/" where it has one (the build
// tree, a portable copy), else the installed one, InstalledLocale (absolute or relative
// to ExeDir, "../share/locale").
std::string ResolveLocaleDir(const std::string& DataDir, const std::string& ExeDir,
                             const std::string& InstalledLocale);

// The rule for this program: its folder, its installed data folders, the file system's
// own writability, and the user's data and settings folders.
TGamePaths GamePaths();

// Earlier versions kept "peli.ini" beside "score.dat". Where the settings now have a
// folder of their own, such a file is moved there once, its bytes kept, when the new
// folder has none, and one line on stderr says so. When it cannot be moved, a line says
// why and this run keeps the settings where they were (Paths.ConfigDir = SaveDir).
void MoveOldSettings(TGamePaths& Paths);

// Folder holds the game's data: "intro.txt" or the "objects" or "textures" folder.
bool HoldsGameData(const std::string& Folder);

// The optional game-pad mappings file (SDL's format) in the data folder.
extern const char* const ControllerMappingsFileName; // "gamecontrollerdb.txt"

// Points what reads data by itself at DataDir: the models' texture folder and the
// game-pad mappings (a mappings file that is refused is named in a message). Before the
// first world is made.
void UseDataFolder(const std::string& DataDir);
