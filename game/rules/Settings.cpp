// Settings.cpp -- reading and writing "peli.ini", "score.dat" and "intro.txt".
#include "game/rules/Settings.h"

#include <exception>

#include "game/rules/HighScores.h"
#include "platform/core/Errors.h"
#include "platform/core/IniFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringList.h"

const char* const SettingsFileName = "peli.ini";
const char* const HighScoreFileName = "score.dat";
const char* const IntroFileName = "intro.txt";

const char* const ResolutionNames[ResolutionCount] = {"640x480", "800x600", "1024x768",
                                                      "1280x1024"};

namespace {

const char* const SettingsSection = "Settings";
const char* const InvMouseKey = "InvMouse";
const char* const ResolutionKey = "Resolution";
const char* const FullScreenKey = "FullScreen";
const char* const VolumeKey = "Volume";
const char* const MusicKey = "Music";

constexpr float IntroStartScroll = 1.0f;

void ReadSettings(TGameState& Game) {
    Game.IniFile = std::make_unique<TIniFile>(Game.SaveDir + SettingsFileName);
    Game.InvMouse = Game.IniFile->ReadBool(SettingsSection, InvMouseKey, false);
    Game.Resolution = CheckedResolution(
        Game.IniFile->ReadInteger(SettingsSection, ResolutionKey, DefaultResolution));
    Game.FullScreen = Game.IniFile->ReadBool(SettingsSection, FullScreenKey, true);
    Game.Volume =
        CheckedVolume(Game.IniFile->ReadInteger(SettingsSection, VolumeKey, DefaultVolume));
    Game.Music = CheckedVolume(Game.IniFile->ReadInteger(SettingsSection, MusicKey, DefaultMusic));
}

void WriteSettings(TGameState& Game) {
    if (!Game.IniFile) Game.IniFile = std::make_unique<TIniFile>(Game.SaveDir + SettingsFileName);
    try {
        Game.IniFile->WriteBool(SettingsSection, InvMouseKey, Game.InvMouse);
        Game.IniFile->WriteInteger(SettingsSection, ResolutionKey, Game.Resolution);
        Game.IniFile->WriteBool(SettingsSection, FullScreenKey, Game.FullScreen);
        Game.IniFile->WriteInteger(SettingsSection, VolumeKey, Game.Volume);
        Game.IniFile->WriteInteger(SettingsSection, MusicKey, Game.Music);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    Game.IniFile.reset();
}

void WriteHighScores(TGameState& Game) {
    if (!Game.SaveHighScoresAllowed) return;
    try {
        SaveHighScores(Game.SaveDir + HighScoreFileName, Game.HighScores);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

} // namespace

TDisplayMode DisplayModeOf(int32_t Resolution) {
    switch (Resolution) {
    case 0:
        return {640, 480};
    case 1:
        return {800, 600};
    case 2:
        return {1024, 768};
    default:
        return {1280, 1024};
    }
}

int32_t CheckedResolution(int32_t Resolution) {
    return Resolution >= 0 && Resolution < ResolutionCount ? Resolution : ResolutionCount - 1;
}

int32_t CheckedVolume(int32_t Volume) {
    return Volume < 0 ? 0 : (Volume > MaxVolume ? MaxVolume : Volume);
}

void ReadGameFiles(TGameState& Game, const std::string& ExeDir, const std::string& SaveDir) {
    Game.ExeDir = ExeDir;
    Game.SaveDir = SaveDir;
    const THighScoreLoad load = LoadHighScores(Game.SaveDir + HighScoreFileName, Game.HighScores);
    Game.SaveHighScoresAllowed = load != THighScoreLoad::CouldNotMove;
    ReadSettings(Game);
    Game.AppliedResolution = Game.Resolution;
    Game.EditIndex = -1;
    Game.IntroLines.clear();
    try {
        Game.IntroLines = LoadStringList(Game.ExeDir + IntroFileName);
    } catch (const std::exception& e) {
        // As the class library would: report it, and skip the rest of start-up's file
        // steps, so the intro starts at scroll 0 and shows no lines.
        ShowMessage(e.what());
        return;
    }
    Game.IntroScroll = IntroStartScroll;
}

void WriteGameFiles(TGameState& Game) {
    WriteSettings(Game);
    WriteHighScores(Game);
}
