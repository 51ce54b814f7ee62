// DataPaths.h -- where the game reads its data and keeps the player's files.
//
// Data (objects, textures, intro, an optional gamecontrollerdb.txt) is read from the
// program's folder when it holds the data (the build tree, a portable unpacked copy),
// else from the installed data folder beside the binary's ("../share/kelvaro").
// "peli.ini" and "score.dat" stay in the program's folder when it is such a copy and
// can be written to, as the game has always kept them; otherwise they go to the user's
// data folder, so a read-only or system-wide install still saves.
#pragma once
#include <functional>
#include <string>

struct TGamePaths {
    std::string DataDir; // ends in '/'
    std::string SaveDir; // ends in '/'
};

// The rule on given folders. ExeDir ends in '/'; InstalledData is absolute or relative
// to ExeDir; UserDataFolder is asked only when it is needed and may give "" (no such
// folder), in which case the files stay in the program's folder.
TGamePaths ResolveGamePaths(const std::string& ExeDir, const std::string& InstalledData,
                            const std::function<bool(const std::string&)>& Writable,
                            const std::function<std::string()>& UserDataFolder);

// The rule for this program: its folder, the data folder it was installed with, the
// file system's own writability, and the user's data folder.
TGamePaths GamePaths();

// Folder holds the game's data: "intro.txt" or the "objects" or "textures" folder.
bool HoldsGameData(const std::string& Folder);

// The optional game-pad mappings file (SDL's format) in the data folder.
extern const char* const ControllerMappingsFileName; // "gamecontrollerdb.txt"

// Points what reads data by itself at DataDir: the models' texture folder and the
// game-pad mappings. Before the first world is made.
void UseDataFolder(const std::string& DataDir);
