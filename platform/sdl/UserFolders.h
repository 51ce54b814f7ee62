// UserFolders.h -- where a desktop program may keep the player's files: the user's data
// folder (XDG_DATA_HOME), settings folder (XDG_CONFIG_HOME) and pictures folder
// (XDG_PICTURES_DIR), and whether a folder can be written to. Folder names end in '/'.
// As the base-directory rules say, a variable that is empty or not an absolute path is
// ignored: its default stands.
#pragma once
#include <string>

// The folder an XDG variable names when its value is an absolute path; otherwise
// (unset, empty, relative) $HOME followed by HomeRelative. Ends in '/'; empty when
// neither is an absolute path.
std::string XdgBaseFolder(const char* Variable, const char* HomeRelative);

// The game's own folder under the user's data folder ($XDG_DATA_HOME/kelvaro/, else
// ~/.local/share/kelvaro/), created (private to the user) when missing. Empty when
// there is no such folder (no usable XDG_DATA_HOME nor HOME) or it cannot be made.
std::string UserDataFolder();
// The same under the user's settings folder ($XDG_CONFIG_HOME/kelvaro/, else
// ~/.config/kelvaro/).
std::string UserConfigFolder();

// The user's pictures folder: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), created when missing;
// UserDataFolder() when neither names one (or it names the home folder itself, which
// is how that file turns a folder off) or it cannot be made.
std::string UserPicturesFolder();

// The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, "$HOME" expanded
// to Home; empty when the file does not set it.
std::string PicturesDirFromUserDirs(const std::string& Text, const std::string& Home);

// An existing folder this process may create files in.
bool FolderWritable(const std::string& Folder);

// Creates Folder and its parents when missing, with Mode (less the umask); true when
// it exists afterwards.
bool MakeFolders(const std::string& Folder, unsigned Mode = 0777);
