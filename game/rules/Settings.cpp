// Settings.cpp -- reading and writing "peli.ini", "score.dat" and "intro.txt".
#include "game/rules/Settings.h"

#include <algorithm>
#include <exception>

#include "game/rules/Bindings.h"
#include "game/rules/HighScores.h"
#include "game/rules/Language.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringList.h"
#include "platform/core/Translation.h"

const char* const SettingsFileName = "peli.ini";
const char* const HighScoreFileName = "score.dat";
const char* const AssistHighScoreFileName = "score-assist.dat";
const char* const IntroFileName = "intro.txt";
const char* const LocaleFolderName = "locale/";

const char* const ResolutionNames[ResolutionCount] = {"640x480", "800x600", "1024x768",
                                                      "1280x1024"};

namespace {

constexpr float IntroStartScroll = 1.0f;

// A settings file that exists but cannot be read (or is far too large to be one) is
// moved aside, like a damaged table, so that saving does not overwrite it; the player
// is told, and the settings start from their defaults.
void KeepUnreadableSettingsAside(TGameState& Game) {
    const std::string path = Game.ConfigDir + SettingsFileName;
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
        Game.SaveSettingsAllowed = false;
        ShowMessage(Game.IniFile->ReadError() + "\nIt could not be moved aside either: " +
                    "the settings of this run will not be saved.");
        return;
    }
    ShowMessage(Game.IniFile->ReadError() + "\nIt was kept as \"" + aside +
                "\"; the settings start from their defaults.");
    Game.IniFile = std::make_unique<TIniFile>(path);
}

// Each kind of setting as the file holds it; a value from the file is checked into the
// setting's range.
void ReadSetting(const TIniFile& Ini, const char* Key, const TFlagSetting& Flag,
                 TGameSettings& Settings) {
    Settings.*Flag.Field = Ini.ReadBool(SettingsSection, Key, Flag.Default);
}
void ReadSetting(const TIniFile& Ini, const char* Key, const TNumberSetting& Number,
                 TGameSettings& Settings) {
    Settings.*Number.Field =
        CheckedNumber(Number, Ini.ReadInteger(SettingsSection, Key, Number.Default));
}
void ReadSetting(const TIniFile& Ini, const char* Key, const TChoiceSetting& Choice,
                 TGameSettings& Settings) {
    Settings.*Choice.Field = CheckedChoice(
        Choice, Ini.ReadString(SettingsSection, Key, Choice.Choices[Choice.Default].Value));
}

void WriteSetting(TIniFile& Ini, const char* Key, const TFlagSetting& Flag,
                  const TGameSettings& Settings) {
    Ini.WriteBool(SettingsSection, Key, Settings.*Flag.Field);
}
void WriteSetting(TIniFile& Ini, const char* Key, const TNumberSetting& Number,
                  const TGameSettings& Settings) {
    Ini.WriteInteger(SettingsSection, Key, Settings.*Number.Field);
}
void WriteSetting(TIniFile& Ini, const char* Key, const TChoiceSetting& Choice,
                  const TGameSettings& Settings) {
    Ini.WriteString(SettingsSection, Key, Settings.*Choice.Field);
}

void ReadSettings(TGameState& Game) {
    Game.IniFile = std::make_unique<TIniFile>(Game.ConfigDir + SettingsFileName);
    Game.SaveSettingsAllowed = true;
    if (!Game.IniFile->ReadError().empty()) KeepUnreadableSettingsAside(Game);
    for (const TSettingRow& row : SettingRows)
        std::visit([&](const auto& Kind) { ReadSetting(*Game.IniFile, row.Key, Kind, Game); },
                   row.Kind);
    Game.Bindings = ReadBindings(*Game.IniFile);
    // Full screen takes the desktop's own size in a new install; one that already chose a
    // resolution keeps getting that mode until the player says otherwise.
    const TIniFile& ini = *Game.IniFile;
    const std::string missing = "\x01";
    if (ini.ReadString(SettingsSection, "FullScreenSize", missing) == missing &&
        ini.ReadString(SettingsSection, "Resolution", missing) != missing)
        Game.FullScreenSize = "mode";
}

// Every setting into the file's lines, in the table's order; saved once, when changed.
bool WriteSettingValues(TGameState& Game) {
    if (!Game.IniFile) Game.IniFile = std::make_unique<TIniFile>(Game.ConfigDir + SettingsFileName);
    TIniFile& ini = *Game.IniFile;
    ini.BeginUpdate();
    for (const TSettingRow& row : SettingRows)
        std::visit([&](const auto& Kind) { WriteSetting(ini, row.Key, Kind, Game); }, row.Kind);
    // [Controls] after [Settings], once the player has rebound anything (a file that has
    // the section keeps it, defaults or not).
    if (Game.Bindings != DefaultBindings() || ini.SectionExists(ControlsSection))
        WriteBindings(ini, Game.Bindings);
    return ini.EndUpdate();
}

void WriteSettings(TGameState& Game) {
    if (Game.SaveSettingsAllowed) {
        try {
            // At the end the file is written whatever changed, so that it exists
            // afterwards and an earlier failure is tried once more and reported.
            if (!WriteSettingValues(Game)) Game.IniFile->UpdateFile();
        } catch (const std::exception& e) {
            ShowMessage(e.what());
        }
    } else {
        ShowMessage(Game.ConfigDir + SettingsFileName +
                    " could not be read nor moved aside: the settings of this run were not saved.");
    }
    Game.IniFile.reset();
}

// The player is told of a table set aside, naming both files, as of settings.
void ReportDamagedHighScores(THighScoreLoad Load, const THighScoreDamage& Damage) {
    if (Load == THighScoreLoad::KeptAside)
        ShowMessage(Damage.Problem + ".\nIt was kept as \"" + Damage.KeptAs +
                    "\"; the high scores start from the default table.");
    else if (Load == THighScoreLoad::CouldNotMove)
        ShowMessage(Damage.Problem + ".\nIt could not be moved aside either: the high scores "
                                     "of this run will not be saved.");
}

// The file of the table in force (Other false) or of the other one.
std::string HighScorePath(const TGameState& Game, bool Other) {
    return Game.SaveDir +
           (Game.AssistedTable != Other ? AssistHighScoreFileName : HighScoreFileName);
}

// The table not in force, saved when it differs from its file: it cannot have changed in
// this run unless the player switched speeds, so a player who never does gets no
// second file. Failures are reported only when Report.
void SaveOtherHighScores(TGameState& Game, bool Report) {
    if (!Game.SaveOtherHighScoresAllowed) return;
    std::vector<uint8_t> bytes = HighScoresToBytes(Game.OtherHighScores);
    if (bytes == Game.OtherHighScoresOnDisk) return;
    Game.OtherHighScoresOnDisk = std::move(bytes);
    try {
        SaveHighScores(HighScorePath(Game, true), Game.OtherHighScores);
    } catch (const std::exception& e) {
        if (Report) ShowMessage(e.what());
    }
}

void WriteHighScores(TGameState& Game) {
    SaveOtherHighScores(Game, true);
    const std::string path = HighScorePath(Game, false);
    if (!Game.SaveHighScoresAllowed) {
        ShowMessage(path + " is damaged and could not be moved aside: the high scores of this "
                           "run were not saved.");
        return;
    }
    try {
        THighScore table[HighScoreCount];
        HighScoresAsSaved(Game, table);
        Game.HighScoresOnDisk = HighScoresToBytes(table);
        SaveHighScores(path, table);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

} // namespace

std::vector<std::string> LoadIntroLines(const std::string& Path) {
    // Enough bytes for MaxIntroLines whole lines with their breaks: a file the intro can
    // show completely is read completely.
    bool more = false;
    const std::vector<uint8_t> head =
        ReadFileHead(Path, MaxIntroLines * (MaxIntroLineLength + 2), &more);
    std::vector<std::string> lines = SplitLines(std::string(head.begin(), head.end()));
    bool cut = more || lines.size() > MaxIntroLines;
    if (lines.size() > MaxIntroLines) lines.resize(MaxIntroLines);
    for (std::string& line : lines)
        if (line.size() > MaxIntroLineLength) {
            line.resize(MaxIntroLineLength);
            cut = true;
        }
    if (cut)
        ShowMessage(Path + " holds more than the intro can show: only its first " +
                    std::to_string(MaxIntroLines) + " lines, of at most " +
                    std::to_string(MaxIntroLineLength) + " characters, are shown.");
    return lines;
}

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
    return CheckedNumber(ResolutionSetting, Resolution);
}

int32_t CheckedVolume(int32_t Volume) {
    return Volume < 0 ? 0 : (Volume > MaxVolume ? MaxVolume : Volume);
}

void ReadGameFiles(TGameState& Game, const std::string& ExeDir, const std::string& SaveDir,
                   const std::string& ConfigDir) {
    Game.ExeDir = ExeDir;
    Game.SaveDir = SaveDir;
    Game.ConfigDir = ConfigDir;
    // What a run killed while saving left behind.
    RemoveStaleTemporaries(Game.SaveDir + HighScoreFileName);
    RemoveStaleTemporaries(Game.SaveDir + AssistHighScoreFileName);
    RemoveStaleTemporaries(Game.ConfigDir + SettingsFileName);
    THighScoreDamage damage;
    const THighScoreLoad load =
        LoadHighScores(Game.SaveDir + HighScoreFileName, Game.HighScores, &damage);
    Game.SaveHighScoresAllowed = load != THighScoreLoad::CouldNotMove;
    ReportDamagedHighScores(load, damage);
    // A table read from the file, or the default one standing for a missing file, is
    // not saved until it changes (at the latest at the end of the run).
    Game.HighScoresOnDisk = HighScoresToBytes(Game.HighScores);
    // The assisted games' table beside it, kept aside until an assisted speed is chosen.
    Game.AssistedTable = false;
    THighScoreDamage assistDamage;
    const THighScoreLoad assistLoad =
        LoadHighScores(Game.SaveDir + AssistHighScoreFileName, Game.OtherHighScores, &assistDamage);
    Game.SaveOtherHighScoresAllowed = assistLoad != THighScoreLoad::CouldNotMove;
    ReportDamagedHighScores(assistLoad, assistDamage);
    Game.OtherHighScoresOnDisk = HighScoresToBytes(Game.OtherHighScores);
    ReadSettings(Game);
    SyncHighScoreTable(Game);
    Game.AppliedResolution = Game.Resolution;
    Game.EditIndex = -1;
    Game.IntroLines.clear();
    if (Game.LocaleDir.empty()) Game.LocaleDir = Game.ExeDir + LocaleFolderName;
    ApplyLanguage(Game);
    try {
        Game.IntroLines = LoadIntroLines(Game.ExeDir + IntroFileFor(Game.ExeDir, TextLanguage()));
    } catch (const std::exception& e) {
        // As the class library would: report it, and skip the rest of start-up's file
        // steps, so the intro starts at scroll 0 and shows no lines.
        ShowMessage(e.what());
        return;
    }
    Game.IntroScroll = IntroStartScroll;
}

void SaveSettings(TGameState& Game) {
    if (Game.SaveSettingsAllowed) WriteSettingValues(Game);
}

void SaveChangedFiles(TGameState& Game) {
    // Failures stay quiet here, once each (a file is tried again only after a further
    // change): the save at the end of the run tries again and reports them.
    try {
        SaveSettings(Game);
    } catch (const EFileError&) {
    }
    SaveOtherHighScores(Game, false);
    if (!Game.SaveHighScoresAllowed) return;
    // A name being typed is saved as it stands, each key: no end of the program loses it.
    THighScore table[HighScoreCount];
    HighScoresAsSaved(Game, table);
    std::vector<uint8_t> bytes = HighScoresToBytes(table);
    if (bytes == Game.HighScoresOnDisk) return;
    Game.HighScoresOnDisk = std::move(bytes);
    try {
        SaveHighScores(HighScorePath(Game, false), table);
    } catch (const EFileError&) {
    }
}

void WriteGameFiles(TGameState& Game) {
    WriteSettings(Game);
    WriteHighScores(Game);
}
