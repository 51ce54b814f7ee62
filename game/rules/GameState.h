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

#include "game/rules/Bindings.h"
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
    // What is drawn over the scene for reading it (Classic off only): the size of the
    // texts and marks the original screens do not fix, as a percentage ("100", "125",
    // "150", "200"; TextScale); opaque bands and white text; captions of the sound cues.
    std::string TextSize;
    bool HighContrast = false;
    bool Captions = false;
    // The player has turned, thrust and fired once: the first game's strip of the
    // essential controls is not shown again.
    bool ControlsLearnt = false;
    // What the player presses for each action ([Controls], after [Settings]).
    TBindings Bindings = DefaultBindings();
    // The controls: the mouse's and the right stick's turning as a percentage of the
    // original's (a step of SensitivityChoices), the pad's vertical turn inverted, and
    // the fire buttons held (false) or pressed once to start and once to stop (true).
    std::string MouseSensitivity;
    std::string StickSensitivity;
    std::string PadInvert; // "mouse": as InvMouse, "on", "off"
    bool FireToggle = false;
    // The display: full screen at the desktop's own size ("desktop") or at Resolution's
    // mode ("mode"); the display's SDL index; buffer swaps waiting for the display; the
    // most frames a second ("60", "30", "display": its refresh rate, "none").
    std::string FullScreenSize;
    int32_t Display = 0;
    bool VSync = true;
    std::string FrameCap;
    // The game's speed in percent ("100", "75", "50"): a slower game is an assisted one,
    // whose scores go to a table of their own.
    std::string GameSpeed;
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
    int32_t SettingsGroup = 1; // the group shown (TSettingGroup, from sgSound)
    int32_t SettingsIndex = 0; // the row: 0 the group's, then its settings, then "Takaisin"

    // The controls screen, over the menu in place of its entries like the settings
    // panel (F1), or over the paused play: one row per action, then "Palauta oletukset"
    // and "Takaisin". While ControlsWaiting, the next key or pad button is bound to the
    // selected row's action; ControlsConflict names the action a swap took it from
    // (gaNone when none).
    bool ControlsOpen = false;
    // The strip of the essential controls at the bottom of play (ControlsStrip.h): what
    // the player has done of them in this run, and its opacity (it fades once learnt).
    bool StripTurned = false, StripThrust = false, StripFired = false;
    float StripAlpha = 1;
    // A game pad was the last device used: hints name its buttons, not keys.
    bool PadLastUsed = false;
    int32_t ControlsIndex = 0;
    int32_t ControlsColumn = 0; // a key slot, or the pad's button after them
    bool ControlsWaiting = false;
    TGameAction ControlsConflict = gaNone;

    // High scores ("score.dat"), best first.
    THighScore HighScores[HighScoreCount];
    int32_t EditIndex = -1; // row whose name is being typed; -1 = none
    // False when an unreadable "score.dat" could not be moved aside: saving would
    // then overwrite the player's old table.
    bool SaveHighScoresAllowed = true;
    // The table as "score.dat" last held it (read, or written or tried to be), so that
    // the table is saved during the run only when it changed.
    std::vector<uint8_t> HighScoresOnDisk;
    // The other table: the assisted games' ("score-assist.dat") while HighScores holds
    // the full-speed games' ("score.dat"), and the other way round while AssistedTable.
    // The one in force follows GameSpeed (SyncHighScoreTable), so the menu's table and a
    // finished game's entry are the speed's own.
    bool AssistedTable = false;
    THighScore OtherHighScores[HighScoreCount];
    bool SaveOtherHighScoresAllowed = true;
    std::vector<uint8_t> OtherHighScoresOnDisk;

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
    // Fire by toggle (FireToggle): the laser is on (FireLatched) from one press of a fire
    // key or button to the next. FirePressed: a mouse button went down since the last
    // tick; FireKeyHeld: the fire state as the last tick saw it.
    bool FireLatched = false;
    bool FirePressed = false;
    bool FireKeyHeld = false;
    // The game in progress runs at this fraction of the full speed (GameSpeed, taken at
    // its start), its scores going to the assisted table when below 1; SimulationCredit
    // counts the ticks it is owed.
    double PlaySpeed = 1.0;
    double SimulationCredit = 0;
    TFly Flies[FlySlots];
    int32_t FlyCount = 0;
    TSmoke Smokes[SmokeSlots];
    int32_t SmokeCount = 0;
    // The building's bounding box, world units (from its mesh when it is loaded): its
    // middle and half its size along each axis, all 0 without a building. Where the arrow
    // to the base points.
    TVector3 BaseCentre;
    TVector3 BaseHalfSize;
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
