// MainForm.h -- TMainForm, the game's main window: its three components (the GL view
// Ombrix, the input component DXInput, the frame timer GLTimer), the game's state, and
// the event handlers through which everything the game does happens.
//
// The handlers are thin: the work is in GL-free units that take the state (Settings,
// HighScores, ScreenFlow, Simulation, Controls), so tests run it without a window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GLTimer.h"
#include "engine/Ombrix.h"
#include "game/demo/DemoHost.h"
#include "game/demo/DemoTiming.h"
#include "game/demo/FrameProbe.h"
#include "game/demo/GameRecorder.h"
#include "game/demo/ReplayViewer.h"
#include "game/draw/DrawOptions.h"
#include "game/draw/GameAssets.h"
#include "game/draw/PlayOverlay.h"
#include "game/rules/GameState.h"
#include "game/shell/DesktopShell.h"
#include "game/shell/FrameAids.h"
#include "game/shell/PadControls.h"
#include "game/shell/SoundShell.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/Input.h"

class TAssetReadAhead;

class TMainForm : public TForm, public TGameHost, public TDemoHost {
public:
    // Creates the components in form order, applies the form's stored settings, then
    // runs FormCreate. Ombrix registers its activation hook before GLTimer, so the view
    // and the loading exist before the first tick. AProbe (a demo recorder or player;
    // not owned) sees the run from FormCreate on.
    explicit TMainForm(TComponent* AOwner = nullptr, TFrameProbe* AProbe = nullptr);
    ~TMainForm() override;

    std::unique_ptr<TOmbrix> Ombrix;
    std::unique_ptr<TDXInput> DXInput;
    std::unique_ptr<TGLTimer> GLTimer;
    // Display switch, screenshots, frame rate, game pad, focus pause.
    std::unique_ptr<TDesktopShell> Shell;
    // The sound; none until StartSound (a run without sound never makes it).
    std::unique_ptr<TSoundShell> Sound;

    TGameState Game;
    // The GL names of what the screens draw, beside the state: they belong to the view
    // and are reset with it (a display switch), while the play goes on.
    TGameAssets Assets;
    TFrameProbe* const Probe;
    // The play screen's drawing savings (all on unless a development run turns them off).
    TDrawOptions DrawOptions;
    // The captions of the sound cues on the play screen, from frame to frame.
    TCaptions Captions;
    // The assets read ahead since the program started, for the first loading (then
    // freed); null: the loading reads the files itself.
    std::unique_ptr<TAssetReadAhead> ReadAhead;

    // Form events.
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, int MouseX, int MouseY,
                        bool& Handled);
    // Component events.
    void OmbrixInitialize(TObject* Sender);
    void OmbrixMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void OmbrixMouseMove(TObject* Sender, float X, float Y, float dX, float dY);
    void OmbrixMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // One tick of the frame timer, Lag in milliseconds: the frame's steps in the order
    // they run (MainForm.cpp lists them).
    void GLTimerTimer(TObject* Sender, float Lag);

    // Opens the audio device and starts loading the sounds (after FormCreate, which
    // finds the data folder). Without it the game is silent and opens no device.
    void StartSound();

    // What the game does with an input event. Every handler above goes through here,
    // after the probe has seen the event; a replay delivers its recorded events here.
    void ApplyInput(const TInputEvent& Event) override;
    // The window lost the focus or the game pad went away: in the game with later
    // additions a game in play pauses (an input event, so a demo keeps it).
    void SuspendPlay();

    // One tick of play on the states polled this frame.
    void GameLoop(float Lag);
    // The screens' drawing (game/draw/DrawScreens.h) and the loading of what they draw
    // (game/draw/LoadAssets.h) on this form's view. They need its context current.
    // LoadAssets: what the first frame draws; LoadPlayAssets: the rest, after that frame.
    void LoadAssets();
    void LoadPlayAssets();
    void DrawScene();
    // Over the play frame: the pause, or the ending's "Aika loppui".
    void DrawPlayOverlay();
    void DrawMenu();
    void DrawIntro(float Lag);
    void DrawStats();

    // Development: the frame count, scripted input, captures, fake clock and frame
    // limit around each frame (none in normal play).
    TFrameAids Aids;

    // The recorder of the games played, in normal play (null in demos and tests): the
    // table's and the menu's replays are offered only with it, and not in the classic
    // game.
    TGameRecorder* Games = nullptr;
    // Shows the game kept in Path in place of the screen (its state put aside until
    // Escape): false, with a message naming the file, when it cannot be played.
    bool WatchReplay(const std::string& Path);
    bool Watching() const { return Viewer != nullptr; }
    const TReplayViewer* ReplayViewer() const { return Viewer.get(); }

    // TGameHost.
    void ChangeDisplayMode(int Width, int Height) override;
    void CloseMainForm() override;
    // TDemoHost.
    TGameState& DemoGame() override { return Game; }
    bool ViewFullScreen() const override { return Ombrix->FullScreen(); }
    void CloseForm() override { Close(); }
    bool FormClosed() const override { return Closed(); }

private:
    // The frame's steps (GLTimerTimer).
    void RunFrame(float Lag);
    void PollInput();
    void ScreenWork(float Lag);
    void DrawOverlay(bool View);
    void HearFrame(float Lag);
    void CaptureFrame(bool View);
    void SaveChanges();
    // What a replay takes from the system rather than the recording: the language, and
    // the design-size window.
    void ReplayStartSettings();
    // False during a replay, which writes neither "peli.ini" nor "score.dat".
    bool SavesFiles() const;
    void InputEvent(const TInputEvent& Event);
    // The view is made and its first frame drawn, but not yet what play draws.
    bool FPlayAssetsPending = false;
    bool FViewLoadedBefore = false; // a view was made (and loaded) earlier in the run
    // The bindings the input component holds now.
    TBindings FAppliedBindings = DefaultBindings();
    bool FAppliedWaiting = false;

    // Watching a replay: each tick runs the frames due (WatchFrame), or draws the
    // picture as it stands while paused (WatchStill); the keys are the viewer's.
    void WatchTick(float Lag);
    void WatchFrame(float Lag, bool Draw, bool Hear);
    void WatchStill();
    void DrawWatchOverlay();
    void WatchKeyDown(uint16_t Key);
    void WatchPadKeys();
    void EndWatch();
    // The table's and the menu's choice of a replay (Game.Replays): read again when a
    // screen shows; its keys before the screen's own.
    void RefreshReplayChoice();
    bool ReplayChoiceKeyDown(uint16_t Key);

    std::unique_ptr<TReplayViewer> Viewer;
    // What the watched game put aside, given back at its end.
    struct TPutAside {
        TDemoPlayState Play;
        THighScore HighScores[HighScoreCount];
        int32_t EditIndex = -1;
        bool InvMouse = false;
        int32_t AppliedResolution = 0;
    } FPutAside;
    float FWatchIdleMs = 0; // since the viewer last pressed anything
    bool FWatchReported = false;
    bool FWatchStarted = false;
    bool FWatchSoundPaused = false;
    bool FPacerWasEnabled = true;
    TSteadyClock::time_point FWatchLast;
    TPadMenuKeys FWatchPad;
    bool FWatchShoulders[2] = {}; // left, right: held at the last tick
    int FChoiceScreen = -1;       // the screen Game.Replays was read for
};
