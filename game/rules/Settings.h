// Settings.h -- the files the game keeps: "peli.ini" (inverted mouse, resolution, full
// screen, sound volumes), "score.dat" and "intro.txt", read at start-up and written back at the
// end of the run; and the table of display resolutions.
#pragma once
#include <cstdint>
#include <string>

#include "game/rules/GameState.h"

extern const char* const SettingsFileName;  // "peli.ini"
extern const char* const HighScoreFileName; // "score.dat"
extern const char* const IntroFileName;     // "intro.txt"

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

// Start-up: ExeDir and SaveDir, the high-score table, the settings (leaving IniFile
// open), EditIndex and the intro lines, in that order. "intro.txt" is read from ExeDir,
// "score.dat" and "peli.ini" from SaveDir. A missing "intro.txt" is reported in a
// message box and start-up goes on with no lines and IntroScroll left at 0.
void ReadGameFiles(TGameState& Game, const std::string& ExeDir, const std::string& SaveDir);
// Everything in one folder, as in a portable copy.
inline void ReadGameFiles(TGameState& Game, const std::string& ExeDir) {
    ReadGameFiles(Game, ExeDir, ExeDir);
}

// End of the run: the settings, then the high-score table. A file that cannot be
// written is reported in a message box naming it; the other is still written.
void WriteGameFiles(TGameState& Game);
