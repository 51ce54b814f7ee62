// Settings.h -- the files the game keeps: "peli.ini" (inverted mouse, resolution, full
// screen, sound volumes), "score.dat" and "intro.txt", read at start-up and written back at the
// end of the run; and the table of display resolutions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/GameState.h"

extern const char* const SettingsFileName;  // "peli.ini"
extern const char* const HighScoreFileName; // "score.dat"
// The assisted speeds' own table beside it, in the same format ("score-assist.dat").
extern const char* const AssistHighScoreFileName;
extern const char* const IntroFileName; // "intro.txt"
// The catalogues' folder in a data folder ("locale/<lang>/LC_MESSAGES/kelvaro.mo").
extern const char* const LocaleFolderName; // "locale/"

// Every display mode is asked for at 16 bits per pixel.
constexpr int DisplayBits = 16;
constexpr int ResolutionCount = 4;
constexpr int32_t DefaultResolution = 2;

struct TDisplayMode {
    int Width = 0;
    int Height = 0;
};
// 640 x 480, 800 x 600, 1024 x 768, else 1280 x 1024.
TDisplayMode DisplayModeOf(int32_t Resolution);
// The menu's text for each resolution index.
extern const char* const ResolutionNames[ResolutionCount];
// A value read from the file outside 0 to 3 stands for the largest mode, 3, so the
// display mode, the menu text and the stepping all agree on it.
int32_t CheckedResolution(int32_t Resolution);

// The sound settings: steps 0 (silent) to 10 (full); a value read from the file
// outside that range is clamped into it.
constexpr int32_t MaxVolume = 10;
constexpr int32_t DefaultVolume = 8;
constexpr int32_t DefaultMusic = 6;
int32_t CheckedVolume(int32_t Volume);

// Start-up: ExeDir, SaveDir and ConfigDir, the high-score table, the settings (leaving IniFile
// open), EditIndex, the language of the texts and the intro lines, in that order.
// "intro.txt" (or the language's own "intro.<lang>.txt") is read from ExeDir, "score.dat"
// from SaveDir and "peli.ini" from ConfigDir, after removing the temporary files a run killed while
// saving left beside them; catalogues from LocaleDir (ExeDir's "locale/" when it is
// empty). A missing intro is reported in a message box and start-up goes on with no
// lines and IntroScroll left at 0. A "peli.ini" that cannot be read, or is larger than
// any settings file, is moved aside like a damaged table, and the player told.
void ReadGameFiles(TGameState& Game, const std::string& ExeDir, const std::string& SaveDir,
                   const std::string& ConfigDir);
// The settings beside the high scores.
inline void ReadGameFiles(TGameState& Game, const std::string& ExeDir, const std::string& SaveDir) {
    ReadGameFiles(Game, ExeDir, SaveDir, SaveDir);
}
// Everything in one folder, as in a portable copy.
inline void ReadGameFiles(TGameState& Game, const std::string& ExeDir) {
    ReadGameFiles(Game, ExeDir, ExeDir, ExeDir);
}

// The intro can never show more than this many lines, nor more characters of a line.
constexpr size_t MaxIntroLines = 200;
constexpr size_t MaxIntroLineLength = 200;
// The intro's lines: at most what it can show, read without reading the rest of the
// file. When the file holds more, the rest is left out and a message box names the
// file. EFileError naming the file when it cannot be read.
std::vector<std::string> LoadIntroLines(const std::string& Path);

// Saves "peli.ini" with every setting the game keeps, once, when one differs from what
// the file holds (or was last given). Every setting change goes through here.
// EFileError naming the file when it cannot be written.
void SaveSettings(TGameState& Game);
// During the run, so that an abnormal end loses nothing already entered: the settings
// when one changed, and "score.dat" when the table changed, a name being typed as it
// stands (HighScoresAsSaved).
// Failures are not reported here (each is tried once): the save at the end of the run
// tries again and reports them.
void SaveChangedFiles(TGameState& Game);

// End of the run: the settings, then the high-score table (HighScoresAsSaved), written
// whether changed or not. A file that cannot be written is reported in a message box naming it; the
// other is still written. So is a table or settings file that could be neither read nor moved
// aside, and therefore was not saved over.
void WriteGameFiles(TGameState& Game);
