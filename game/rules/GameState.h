// GameState.h -- all of the game's state in one place, in parts that live apart: the
// folders (TGameFolders), the player's settings (TGameSettings), and the play itself
// (the screens and fades, the high-score table, the building, the craft, the flies and
// smoke puffs, the frame's events); and the host interface through which the game
// reaches its window.
//
// The form owns one TGameState (TMainForm::Game); the simulation, the controls and the
// screen flow work on it, so tests build one, drive it and throw it away. Each part is
// a base of TGameState, so its fields read as the game's own (Game.InvMouse) and the
// part can be handed on alone. The state holds no GL names: what the screens draw
// (TGameAssets, game/draw) lives beside it in the form, and a display switch resets
// that alone while the play goes on untouched.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/PlayEvents.h"
#include "util/Geometry.h"
#include "util/Vectors.h"

class TFaceIndex;
class TIniFile;
class TWorld3D;

// The four screens, stored in one byte.
enum TGameScreen : uint8_t { gsPlay = 0, gsMenu = 1, gsIntro = 2, gsStats = 3 };

// Longest high-score name, in single-byte characters.
constexpr int MaxNameLength = 16;

// One row of the high-score table and, byte for byte, one 24-byte record of "score.dat".
struct THighScore {
    // A short string: Name[0] is the length, Name[1..16] the Windows-1252 characters.
    // Bytes after the length are kept as they are (a shortened name leaves its old
    // characters behind, and they go back to the file unchanged).
    uint8_t Name[1 + MaxNameLength] = {};
    uint8_t Spare[3] = {}; // not interpreted; written back as held
    uint32_t Score = 0;
};

constexpr int HighScoreCount = 10;

// The player's craft. Units are world units; speeds per second; turn rates radians per
// tick (the simulation damps them and then turns by them once per frame).
struct TPlayer {
    TVector3 Position;
    TVector3 Velocity;
    TVector3 PrevPosition; // Position at the start of the current tick
    float YawRate = 0;     // about the craft's own y axis
    float PitchRate = 0;   // about its own x axis
    float RollRate = 0;    // about its own z axis
    float Energy = 0;      // laser energy, 100 when full
    // Rows 0, 1, 2: the craft's own x axis, y axis (up) and z axis (forward) in world
    // coordinates; row 3 is (0, 0, 0, 1).
    TMatrix4 Orientation;
    bool Firing = false; // the laser fired in this tick
};

struct TFly {
    TVector3 Position;
    TVector3 Velocity; // world units per second
    TVector3 PrevPosition;
    float Health = 0; // 80 to 119 at spawn; dies at 0 or below
    TVector3 Target;
    float Heading = 0;      // direction of travel in the x-z plane, degrees in [0, 360)
    uint32_t WaitTicks = 0; // ticks to rest before the next target
    uint8_t Frame = 0;      // first animation frame (always 0)
    bool Moving = false;    // flying to Target; false while resting
};

struct TSmoke {
    TVector3 Position;
    float RiseSpeed = 0;
    float Alpha = 0;
};

// Table sizes. One slot of Flies is never used: at most MaxFlies live at once.
constexpr int FlySlots = 50;
constexpr int MaxFlies = 49;
constexpr int SmokeSlots = 100;
constexpr int SpawnPointSlots = 16;

// What the game needs from the window it runs in. TMainForm implements it; tests
// record the calls.
class TGameHost {
public:
    virtual ~TGameHost() = default;
    // A new game with another resolution selected: give the view this display mode.
    virtual void ChangeDisplayMode(int Width, int Height) = 0;
    // The menu's last entry completed its fade: close the main form (FormClose runs).
    virtual void CloseMainForm() = 0;
};

// Where the game reads and writes. Set at start-up (DataPaths.h), never changed after.
struct TGameFolders {
    // The folder the data is read from (the program's folder, or an installed copy's
    // data folder), ending in '/'; prefix of every data path.
    std::string ExeDir;
    // The folder of "score.dat": the program's folder in a portable copy, else the user's
    // data folder. Ends in '/'.
    std::string SaveDir;
    // The folder of "peli.ini": SaveDir in a portable copy, else the user's settings
    // folder. Ends in '/'.
    std::string ConfigDir;
    // The folder of the text catalogues (<lang>/LC_MESSAGES/kelvaro.mo), ending in '/'.
    std::string LocaleDir;
};

// What the player chose, kept in "peli.ini" ([Settings]). Each field is one row of the
// settings table (SettingsTable.h), which gives its key, range, default and place on the
// settings panel; the constructor sets every field to its row's default, so the values
// written below only stand until then.
struct TGameSettings {
    TGameSettings();
    ~TGameSettings();
    TGameSettings(TGameSettings&&) noexcept;
    TGameSettings& operator=(TGameSettings&&) noexcept;

    int32_t Resolution = 0; // display mode index 0 to 3
    bool InvMouse = false;
    bool FullScreen = false; // the view opens full screen (command-line options aside)
    int32_t Volume = 0;      // master volume, 0 (silent) to 10
    int32_t Music = 0;       // music volume, 0 to 10, under the master volume
    // Later settings, after the sound's: the texts' language ("" follows the system, else
    // a language code: "fi", "en", "pt_BR") and the window's size in client pixels (0 until
    // the first windowed start chooses it) and maximised state.
    std::string Language;
    int32_t WindowWidth = 0;
    int32_t WindowHeight = 0;
    bool WindowMaximized = false;
    // True plays and draws the game exactly as it first was: every screen, text and rule,
    // with nothing of what came later on those screens (hints, bands, banners). Keys the
    // original left unused (Tab, pause, controls) still act.
    bool Classic = false;
    // The file as read, so that keys this program does not know are written back.
    std::unique_ptr<TIniFile> IniFile;
    // False when an unreadable "peli.ini" could not be moved aside: saving would then
    // overwrite it.
    bool SaveSettingsAllowed = true;
};

struct TGameState : TGameFolders, TGameSettings {
    TGameState();
    ~TGameState();
    TGameState(const TGameState&) = delete;
    TGameState& operator=(const TGameState&) = delete;
    TGameState(TGameState&&) noexcept;
    TGameState& operator=(TGameState&&) noexcept;

    // Back to the values before FormCreate: what a fresh run starts from.
    void Reset();

    TGameFolders& Folders() { return *this; }
    const TGameFolders& Folders() const { return *this; }
    TGameSettings& Settings() { return *this; }
    const TGameSettings& Settings() const { return *this; }

    // Screens and fades. The overlay is black with opacity FadeAlpha.
    TGameScreen GameScreen = gsPlay;
    bool FadeIn = false;  // the overlay is fading away
    bool FadeOut = false; // the overlay is fading in; the screen changes when it is opaque
    float FadeAlpha = 0;

    int32_t MenuIndex = 0;

    // The display mode index (Resolution) last given to the display.
    int32_t AppliedResolution = 2;

    // The settings panel drawn over the menu in place of its entries; MenuIndex stays
    // as it was while it is open.
    bool SettingsOpen = false;
    int32_t SettingsIndex = 0;

    // High scores ("score.dat"), best first.
    THighScore HighScores[HighScoreCount];
    int32_t EditIndex = -1; // row whose name is being typed; -1 = none
    // False when an unreadable "score.dat" could not be moved aside: saving would
    // then overwrite the player's old table.
    bool SaveHighScoresAllowed = true;
    // The table as "score.dat" last held it (read, or written or tried to be), so that
    // the table is saved during the run only when it changed.
    std::vector<uint8_t> HighScoresOnDisk;

    // Intro ("intro.txt").
    std::vector<std::string> IntroLines;
    float IntroScroll = 0; // in lines

    // The base building: display-list source and collision geometry (model units).
    std::unique_ptr<TWorld3D> BaseWorld;
    // Collision index over BaseWorld's object 0 (IndexBaseWorld); it points into that
    // object, so it goes whenever BaseWorld goes.
    std::unique_ptr<TFaceIndex> BaseIndex;

    // Play.
    TPlayer Player;
    bool MouseFire = false; // a mouse button is held
    TFly Flies[FlySlots];
    int32_t FlyCount = 0;
    TSmoke Smokes[SmokeSlots];
    int32_t SmokeCount = 0;
    TVector3 SpawnPoints[SpawnPointSlots];
    int32_t SpawnPointCount = 0;
    TVector3 NearestPoint; // model units: nearest building point of the last base scan
    uint32_t Score = 0;
    uint32_t EndTime = 0; // GetTickCount value at which the game ends
    // The play holds still (Pause.h): no tick runs, and EndTime moves on by the pause
    // when it ends. PausedAt is the tick counter when it began; PauseIndex the pause
    // menu's entry.
    bool Paused = false;
    uint32_t PausedAt = 0;
    int32_t PauseIndex = 0;
    // The controls screen is open over the pause menu.
    bool ControlsOpen = false;
    // How the last game ended, for the ending's texts: its time ran out (not Escape nor
    // the pause menu), and whether its score entered the table. Set when it ends, kept
    // until the table's screen is left.
    bool GameEnded = false;
    bool EndedEarly = false; // Escape or "Lopeta peli" asked for the end
    bool ScoreEntered = false;
    // Whole seconds of the game left at the last tick, rounded up: a new one among the
    // last ten is an event.
    int32_t SecondsLeft = 0;

    // Pointer position of the previous mouse-move event.
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;

    // The kept games the high-score screen and the menu offer to watch (not in the
    // classic game): the rows whose game has a replay, the row chosen (-1: none), and
    // whether there is a last game to watch. The shell fills them as the screens show.
    struct TReplayChoice {
        bool RowHasReplay[HighScoreCount] = {};
        int32_t Row = -1;
        bool LastGame = false;
    };
    TReplayChoice Replays;

    // What happened since the frame last cleared the list (PlayEvents.h): the rules
    // append, sound reads; the frame clears it once sound has read it.
    TPlayEvents Events;
};
