// DemoFile.h -- the demo file: a recorded game as its start state, then everything each
// frame depended on (the tick counter, Lag, the random generator's state, the polled
// input), the input events and random seeds in the order they came between and inside
// the frames, and the result the game ended with. The byte layout is described in
// docs/demo-format.md; reading checks every length against the bytes left, so a
// damaged or cut-off file is an error naming the file, never a crash.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/demo/FrameProbe.h"
#include "game/rules/GameState.h"
#include "platform/sdl/Input.h"

// The version this program writes; it plays the one before too. Version 2 adds the
// bindings the game was played with, the settings the rules read in play and the other
// high-score table; a version 1 demo was played with the keys the game had before they
// could be bound (VersionOneBindings), every setting beyond the header's at its default
// and the default other table.
constexpr uint32_t DemoVersion = 2;
constexpr uint32_t OldestDemoVersion = 1;
// Version 3: the replay of one game, kept by the game itself: version 2's header, then the
// program's version and the play it starts from (on the menu as its fade ends in a new
// game). This program writes and plays it too.
constexpr uint32_t GameReplayVersion = 3;

// The settings a demo keeps beyond the header's flags, by their keys in "peli.ini": the
// ones the rules read while playing.
extern const char* const DemoSettingKeys[5];
// Everything of the play a game's replay starts from: the menu fading out into a new
// game, and what the game before it left behind in the tables that a new game does not
// set afresh (the fly slots' velocities and targets, the smoke still fading, the last
// pointer position). Floats are kept bit for bit.
struct TDemoPlayState {
    TGameScreen GameScreen = gsMenu;
    bool FadeIn = false, FadeOut = false;
    float FadeAlpha = 0;
    int32_t MenuIndex = 0;
    TPlayer Player;
    bool MouseFire = false;
    TFly Flies[FlySlots];
    int32_t FlyCount = 0;
    TSmoke Smokes[SmokeSlots];
    int32_t SmokeCount = 0;
    TVector3 NearestPoint;
    uint32_t Score = 0;
    uint32_t EndTime = 0;
    int32_t SecondsLeft = 0;
    int32_t LastMouseX = 0, LastMouseY = 0;
};
TDemoPlayState PlayStateOf(const TGameState& Game);
void ApplyPlayState(const TDemoPlayState& Play, TGameState& Game);

// What the game started from: what FormCreate reads from its files, and the view.
struct TDemoStart {
    uint32_t Version = DemoVersion; // as read; written back in the same version
    bool InvMouse = false;
    int32_t Resolution = 2;   // 0 to 3
    bool FullScreen = true;   // the view the game was recorded in
    float IntroScroll = 1.0f; // 0 when "intro.txt" could not be read
    THighScore HighScores[HighScoreCount];
    std::vector<std::string> IntroLines; // Windows-1252, as read
    // The bindings in force at the start (version 2); none: a version 1 demo, written
    // back as one.
    std::optional<TBindings> Bindings;
    // Version 2: the settings of DemoSettingKeys as "peli.ini" writes them (any of them
    // left out: its default), and the table not in force (TGameState::OtherHighScores).
    std::vector<std::pair<std::string, std::string>> Settings;
    THighScore OtherHighScores[HighScoreCount];
    TDemoStart();
    // A game's replay (version 3): the program that recorded it, and the play it starts
    // from.
    bool AtGame = false;
    std::string ProgramVersion; // at most MaxProgramVersionLength printable ASCII
    TDemoPlayState Play;
};
constexpr size_t MaxProgramVersionLength = 32;

// What a version 1 demo was played with: the default keys, and none for the controls
// screen, whose key (and the pad's Back on the menu) did not open it then.
TBindings VersionOneBindings();

// What one frame read besides the game's own state, and how it left the generator.
struct TDemoFrame {
    float Lag = 0; // milliseconds the timer reported for the frame
    // The random generator's state as the frame began and as it ended.
    uint32_t RandSeed = 0;
    uint32_t RandSeedAfter = 0;
    // EndTime as the frame began. Between the frames the desktop shell moves it on by
    // time that is not play time (the program in the background, a display switch).
    uint32_t EndTime = 0;
    TDXInputStates States;                  // the polled states after the input poll
    float LookX = 0, LookY = 0;             // a game pad's turning since the previous poll
    bool PadStart = false, PadBack = false; // a game pad's Start and Back held
    // Its other menu buttons and directions held (they walk the menus and the pause).
    bool PadA = false, PadB = false, PadY = false;
    bool PadUp = false, PadDown = false, PadLeft = false, PadRight = false;
};

enum class TDemoRecordKind : uint8_t {
    Frame, // one frame
    Input, // an input event the game acted on between two frames
    Seed,  // a seed Randomize took in a frame (at a new game)
    Name,  // the name a new high score took in a frame (NewEntryName)
};

// One entry of the recording, in the order things happened.
struct TDemoRecord {
    TDemoRecordKind Kind = TDemoRecordKind::Frame;
    uint32_t Tick = 0; // Frame, Input: what GetTickCount returned then
    TDemoFrame Frame;  // Frame
    TInputEvent Input; // Input
    uint32_t Seed = 0; // Seed
    std::string Name;  // Name: Windows-1252, at most 16 characters
};

struct TDemo {
    TDemoStart Start;
    std::vector<TDemoRecord> Records;
    // How the recorded game ended.
    uint32_t FinalScore = 0;
    THighScore FinalHighScores[HighScoreCount];

    uint32_t FrameCount() const;
};

// The file image. EFileError naming FileName when Bytes are not a demo this program
// plays: another kind of file, another version, cut off ("truncated at frame 123"),
// an unknown or malformed record (a frame time the timer cannot give among them), or
// bytes changed since it was written (checksum).
std::vector<uint8_t> DemoToBytes(const TDemo& Demo);
TDemo DemoFromBytes(const std::vector<uint8_t>& Bytes, const std::string& FileName);

// Whole files; saving replaces the file atomically. Loading reads the header first and
// the whole file only when its size fits what a recording of its frame count can be
// (and never above 256 MiB): else EFileError naming the file and the limit.
void SaveDemo(const std::string& FileName, const TDemo& Demo);
TDemo LoadDemo(const std::string& FileName);
