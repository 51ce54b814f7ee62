// MainForm.cpp -- the main form: components and their stored settings, start-up and
// shutdown, the frame handler and the event handlers.
#include "game/shell/MainForm.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

#include "game/demo/ReplayStore.h"
#include "game/draw/AssetReadAhead.h"
#include "game/draw/DrawScreens.h"
#include "game/draw/LoadAssets.h"
#include "game/draw/ScreenTexts.h"
#include "game/rules/Controls.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/ControlsStrip.h"
#include "game/rules/Language.h"
#include "game/rules/Pause.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/Simulation.h"
#include "game/shell/DataPaths.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/Screens.h"
#include "game/shell/WindowSize.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ProcessInfo.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

// The font the intro lines are measured with (the form's, as designed).
constexpr int FontPixelHeight = 27;
// A watched replay catches up at most this much real time in one tick (a stall, a
// window being moved).
constexpr double MaxWatchTickMs = 250;
constexpr uint32_t WatchIdleSleepMs = 5;

} // namespace

TMainForm::TMainForm(TComponent* AOwner, TFrameProbe* AProbe) : TForm(AOwner), Probe(AProbe) {
    Caption = "Kelvaro";
    SetClientSize(DesignWidth, DesignHeight);
    Font.Name = "Arial";
    Font.Height = FontPixelHeight;
    Color = clBtnFace;

    // Components in form order: each hook on the application's window is registered as
    // its component is made.
    Ombrix = std::make_unique<TOmbrix>(this); // placed on this form by its owner
    Ombrix->Align = TAlign::alClient;
    Ombrix->SetBounds(0, 0, Width(), Height()); // as designed: filling the client area
    Ombrix->AutoInitialize = true;
    Ombrix->Bits = DisplayBits;
    Ombrix->Collisions = false;
    Ombrix->SetLighting(true);
    Ombrix->DisplayWidth = 1024;
    Ombrix->DisplayHeight = 768;
    Ombrix->SetFullScreen(true);
    Ombrix->RenderDistance = 4;
    Ombrix->Stretch = true;
    Ombrix->UseZBuffer = true;
    Ombrix->OnInitialize = [this](TObject* Sender) { OmbrixInitialize(Sender); };
    Ombrix->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                 int Y) { OmbrixMouseDown(Sender, Button, Shift, X, Y); };
    Ombrix->OnMouseMove = [this](TObject* Sender, float X, float Y, float dX, float dY) {
        OmbrixMouseMove(Sender, X, Y, dX, dY);
    };
    Ombrix->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                               int Y) { OmbrixMouseUp(Sender, Button, Shift, X, Y); };

    DXInput = std::make_unique<TDXInput>();
    SetupKeyBindings(*DXInput);

    GLTimer = std::make_unique<TGLTimer>(this);
    // Stored settings apply Enabled before OnTimer, so the timer declines to start now
    // and starts at the application's first activation, after the view's loading.
    GLTimer->SetEnabled(true);
    GLTimer->OnTimer = [this](TObject* Sender, float Lag) { GLTimerTimer(Sender, Lag); };
    Shell = std::make_unique<TDesktopShell>(*this);

    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
        FormMouseMove(Sender, Shift, X, Y);
    };
    OnMouseWheel = [this](TObject* Sender, TShiftState Shift, int WheelDelta, int MouseX,
                          int MouseY, bool& Handled) {
        FormMouseWheel(Sender, Shift, WheelDelta, MouseX, MouseY, Handled);
    };
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnCreate(this);
}

// Components go in reverse order: the timer's idle handler first, the view (and with it
// the desktop display mode) last.
TMainForm::~TMainForm() {
    Sound.reset();
    Shell.reset();
    GLTimer.reset();
    DXInput.reset();
    Ombrix.reset();
}

void TMainForm::FormCreate(TObject*) {
    TGamePaths paths = GamePaths();
    Game.LocaleDir = paths.LocaleDir;
    if (!Probe || !Probe->LoadStartState(Game, paths.DataDir)) {
        MoveOldSettings(paths);
        ReadGameFiles(Game, paths.DataDir, paths.SaveDir, paths.ConfigDir);
    } else {
        ReplayStartSettings();
    }
    UseDataFolder(paths.DataDir);
    Ombrix->DataFolder = paths.DataDir;
    Shell->ApplyDisplaySettings();
    // The view is made later, at the first activation, in this display mode.
    const TDisplayMode mode = Shell->FullScreenMode(Game.Resolution);
    Ombrix->DisplayWidth = uint16_t(mode.Width);
    Ombrix->DisplayHeight = uint16_t(mode.Height);
    Ombrix->SetFullScreen(Game.FullScreen);
    Shell->PlaceWindow();
}

void TMainForm::ReplayStartSettings() {
    // Full screen in the recorded resolution's mode, so that a timedemo's figures do not
    // depend on the desktop.
    Game.FullScreenSize = "mode";
    ApplyLanguage(Game); // a replay keeps no Language setting: the system's language
    // Nor a window size: it opens at the design size, as every recording before sizes
    // were remembered played, so a timedemo's figures do not depend on the desktop.
    Game.WindowWidth = DesignWidth;
    Game.WindowHeight = DesignHeight;
    // Nor the first game's strip: a replay draws what its game drew before the strip was.
    Game.ControlsLearnt = true;
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    // The player's own table and state go back before anything is saved.
    if (Viewer) EndWatch();
    Shell->TrackWindow();
    if (SavesFiles()) WriteGameFiles(Game);
    Game.BaseIndex.reset();
    Game.BaseWorld.reset();
    Game.IntroLines.clear();
}

void TMainForm::OmbrixInitialize(TObject*) {
    Ombrix->CameraZ = 0;
    EnterIntro(Game);
    // The program's first view: the intro's first frame needs only the font and the
    // fade's quad, and the rest loads as soon as that frame is on the screen
    // (GLTimerTimer). A later view (a display switch, maybe in the middle of a game)
    // loads all of it at once.
    LoadAssets();
    if (FViewLoadedBefore && FPlayAssetsPending) LoadPlayAssets();
    FViewLoadedBefore = true;
    Shell->ViewReady();
}

// One tick of the frame timer, its steps in the order they run:
//   the development aids' frame count and scripted input;
//   the shell's look between the frames (a game pad gone: the play suspends);
//   the probe's start (a replay may hold the frame back, or give it the recorded Lag);
//   the frame (RunFrame): poll input, the probe's and the shell's look at it, clear,
//     model-view reset, fade step (and screen change), the screen's work, fade overlay,
//     sound, captures, the shell's overlay and screenshot, swap, saves;
//   the probe's end (also when the frame threw);
//   the aids' clock step and frame limit.
void TMainForm::GLTimerTimer(TObject*, float Lag) {
    Aids.FrameBegins(*this);
    if (Viewer) {
        WatchTick(Lag);
        Aids.FrameEnds(*this);
        return;
    }
    Shell->BeforeFrame();
    if (!Probe || Probe->FrameBegins(Lag)) {
        struct TProbeFrameEnd {
            TFrameProbe* Probe;
            ~TProbeFrameEnd() {
                if (Probe) Probe->FrameEnds();
            }
        } end{Probe};
        RunFrame(Lag);
    }
    // After the view's first frame, outside any frame's time: the loading that used to
    // keep the window empty.
    if (FPlayAssetsPending) {
        if (Probe) Probe->LoadingBegins();
        LoadPlayAssets();
        // The next frame's Lag counts from here, as the first frame's counted from the
        // end of the loading when all of it came before.
        GLTimer->ResetLag();
        if (Probe) Probe->LoadingEnds();
    }
    Aids.FrameEnds(*this);
}

void TMainForm::RunFrame(float Lag) {
    // Until the view exists (its creation failed, and the next activation tries again)
    // there is nothing to draw on and no loading has run: no screen may do its work.
    if (!Ombrix->Initialized()) return;
    // Only the intro can draw without the play's assets; a screen changed before they
    // were loaded (it takes a fade of many frames) gets them first.
    if (FPlayAssetsPending && Game.GameScreen != gsIntro) LoadPlayAssets();
    if (int(Game.GameScreen) != FChoiceScreen) RefreshReplayChoice();
    PollInput();
    Ombrix->ClearScreen();
    ResetModelView();
    FadeStep(Game, *this);
    ScreenWork(Lag);
    // A display switch inside the frame may have left no view behind.
    const bool view = Ombrix->Initialized();
    DrawOverlay(view);
    HearFrame(Lag);
    CaptureFrame(view);
    Shell->BeforeSwap();
    Ombrix->SwapScreen();
    SaveChanges();
}

// The polled states, as a replay has them, then the pad's turning and menu keys.
void TMainForm::PollInput() {
    // The flying keys as the player has bound them (a replay: as the recording had them).
    // While the controls screen waits for a pad button the pad's states are its own
    // buttons, and no key holds any: the next button pressed is seen whatever it is.
    const bool waiting = Game.ControlsWaiting;
    if (Game.Bindings != FAppliedBindings || waiting != FAppliedWaiting) {
        ApplyBindings(*DXInput, Game.Bindings);
        if (waiting) DXInput->PadSources = TDXInput::IdentityPadSources();
        DXInput->KeyboardEnabled = !waiting;
        FAppliedBindings = Game.Bindings;
        FAppliedWaiting = waiting;
    }
    DXInput->Update();
    if (Probe) Probe->AfterPoll(*DXInput);
    Shell->AfterPoll();
}

// After a screen change, the new screen's work.
void TMainForm::ScreenWork(float Lag) {
    const TScreenDescriptor& screen = ScreenDescriptor(Game.GameScreen);
    if (screen.Simulates && SimulationTurn(Game, Lag)) GameLoop(Lag);
    screen.Draw(*this, Lag);
}

void TMainForm::DrawOverlay(bool View) {
    if (View && (Game.FadeIn || Game.FadeOut)) DrawFadeOverlay(Game, Assets);
}

// The sound hears what the frame did: the play events the rules wrote since the last
// frame, cleared here so that each is heard once.
void TMainForm::HearFrame(float Lag) {
    if (Sound) Sound->Frame(Lag);
    Game.Events.clear(); // heard, or nobody listens: the next frame's list starts empty
}

void TMainForm::CaptureFrame(bool View) {
    if (View) Aids.CaptureFrame();
}

// What the player entered or changed is on disk within a frame, so that no abnormal end
// (a signal, a lost display, a crash) can take it away.
void TMainForm::SaveChanges() {
    if (SavesFiles()) SaveChangedFiles(Game);
}

bool TMainForm::SavesFiles() const {
    return !Probe || Probe->SaveOnClose();
}

// Nothing can be played with a part of the assets missing, and frames would not start
// after a failed loading either: the message names the file (and line), and the program
// ends as the menu's last entry ends it (settings saved).
void TMainForm::LoadAssets() {
    FPlayAssetsPending = false;
    if (ReadAhead) ReadAhead->Install();
    try {
        LoadFirstFrameAssets(Assets);
        FPlayAssetsPending = true;
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        Close();
    }
}

void TMainForm::LoadPlayAssets() {
    FPlayAssetsPending = false;
    if (ReadAhead) ReadAhead->Install();
    try {
        LoadPlayAssetFiles(Game, Assets, *Ombrix, DrawOptions);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        Close();
    }
    // Once is all it serves: a later view (a display switch) reads the files itself.
    ReadAhead.reset();
    // The decoded images were made on the workers' heaps and freed here: give them back.
    ReturnFreeHeap();
}

void TMainForm::DrawScene() {
    ::DrawScene(Game, Assets, *Ombrix, DrawOptions, &Captions);
}

void TMainForm::DrawPlayOverlay() {
    if (Game.Paused)
        ::DrawPause(Game, Assets);
    else
        ::DrawTimeUp(Game, Assets);
}

void TMainForm::DrawMenu() {
    ::DrawMenu(Game, Assets);
}

void TMainForm::DrawIntro(float Lag) {
    ::DrawIntro(Game, Assets, Lag, Canvas());
}

void TMainForm::DrawStats() {
    ::DrawStats(Game, Assets);
}

void TMainForm::GameLoop(float Lag) {
    if (Probe) Probe->SimulationBegins();
    ::GameLoop(Game, DXInput->States, Lag);
    if (Probe) Probe->SimulationEnds();
    StepControlsStrip(Game, DXInput->States, Lag);
}

void TMainForm::FormKeyDown(TObject*, uint16_t& Key, TShiftState Shift) {
    // The shell's keys (display switch, screenshot, frame rate) are the desktop's, not
    // the game's: demos neither record nor replay them.
    if (Shell->KeyDown(Key, Shift)) return;
    // So is the mute key.
    if (Sound && Sound->KeyDown(Key)) return;
    // A replay being watched takes every key; the table's choice of one takes its own.
    if (Viewer) {
        WatchKeyDown(Key);
        return;
    }
    if (ReplayChoiceKeyDown(Key)) return;
    InputEvent(KeyDownEvent(Key, Shift));
}

void TMainForm::StartSound() {
    Sound = std::make_unique<TSoundShell>(Game);
}

// This one runs in full screen, where the hidden view keeps its windowed size while the
// form covers the display mode: the pointer wraps at the edges of the form, the screen.
void TMainForm::FormMouseMove(TObject*, TShiftState, int X, int Y) {
    InputEvent(PointerMoveEvent(TPointerSource::Form, X, Y, Width(), Height(), MouseCaptured()));
}

void TMainForm::OmbrixMouseMove(TObject*, float X, float Y, float, float) {
    InputEvent(PointerMoveEvent(TPointerSource::View, int32_t(std::lrint(X)),
                                int32_t(std::lrint(Y)), Ombrix->Width(), Ombrix->Height(),
                                MouseCaptured()));
}

void TMainForm::OmbrixMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    InputEvent(ButtonEvent(true, Button));
}

void TMainForm::OmbrixMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    InputEvent(ButtonEvent(false, Button));
}

void TMainForm::FormMouseWheel(TObject*, TShiftState, int WheelDelta, int, int, bool&) {
    InputEvent(WheelEvent(WheelDelta));
}

void TMainForm::SuspendPlay() {
    if (!Game.Classic && Game.GameScreen == gsPlay && !Game.Paused) InputEvent(SuspendEvent());
}

void TMainForm::InputEvent(const TInputEvent& Event) {
    if (Viewer) return; // the pointer and the buttons are the recording's while it plays
    if (!Probe || Probe->InputEvent(Event)) ApplyInput(Event);
}

void TMainForm::ApplyInput(const TInputEvent& Event) {
    switch (Event.Kind) {
    case TInputKind::KeyDown: {
        uint16_t key = Event.Key;
        Game.PadLastUsed = false; // the hints name keys again
        // The controls screen sees the keys first (on the menu and over the paused play);
        // a rebinding is saved at the frame's end like any setting.
        if (ControlsKeyDown(Game, key).Taken) break;
        // The settings panel sees the menu's keys first; the menu's own rules only run
        // for the keys it leaves.
        // A changed setting is saved at the frame's end, as every setting change is.
        const TSettingsPanelKey panel = SettingsPanelKeyDown(Game, key);
        if (panel.LanguageChanged) ApplyLanguage(Game);
        if (panel.Setting) Shell->SettingChanged(*panel.Setting);
        if (!panel.Taken) ScreenDescriptor(Game.GameScreen).KeyDown(Game, key, Event.Shift);
        break;
    }
    case TInputKind::PointerMove: {
        int x = Event.X, y = Event.Y;
        const TWrapMargins& margins =
            Event.Source == TPointerSource::Form ? FormWrapMargins : OmbrixWrapMargins;
        if (MouseMoveRule(Game, x, y, Event.Width, Event.Height, margins, Event.Captured))
            SetCursorPos(x, y);
        break;
    }
    case TInputKind::ButtonDown:
        MouseButtonDown(Game);
        break;
    case TInputKind::ButtonUp:
        MouseButtonUp(Game);
        break;
    case TInputKind::Wheel:
        MouseWheelRule(Game, Event.WheelDelta);
        break;
    case TInputKind::Suspend:
        SuspendGame(Game);
        break;
    }
}

void TMainForm::ChangeDisplayMode(int Width, int Height) {
    // Full screen at the desktop's own size takes no resolution's mode.
    if (Game.FullScreenSize == "desktop") {
        const TDisplayMode mode = Shell->FullScreenMode(Game.Resolution);
        Width = mode.Width;
        Height = mode.Height;
    }
    Ombrix->DisplayWidth = uint16_t(Width);
    Ombrix->DisplayHeight = uint16_t(Height);
    ChangeGLResolution(this, Width, Height, DisplayBits);
}

void TMainForm::CloseMainForm() {
    Close();
}

// ---- Watching a kept game ----

void TMainForm::RefreshReplayChoice() {
    FChoiceScreen = int(Game.GameScreen);
    const int32_t row = Game.Replays.Row;
    Game.Replays = TGameState::TReplayChoice();
    if (!Games || Game.Classic || Game.SaveDir.empty()) return;
    const TReplayStore store(Game.SaveDir);
    const TReplayLinks links = store.Links(Game.HighScores);
    for (int i = 0; i < HighScoreCount; ++i)
        Game.Replays.RowHasReplay[i] = !links[size_t(i)].empty();
    if (row >= 0 && row < HighScoreCount && Game.Replays.RowHasReplay[row]) Game.Replays.Row = row;
    Game.Replays.LastGame = !store.LatestReplay().empty();
}

bool TMainForm::ReplayChoiceKeyDown(uint16_t Key) {
    if (!Games || Game.Classic || Game.SettingsOpen || Game.FadeOut) return false;
    TGameState::TReplayChoice& choice = Game.Replays;
    if (Game.GameScreen == gsMenu && Key == 'R' && choice.LastGame) {
        WatchReplay(TReplayStore(Game.SaveDir).LatestReplay());
        return true;
    }
    if (Game.GameScreen != gsStats || Game.EditIndex >= 0) return false;
    if (Key == VK_UP || Key == VK_DOWN) {
        const int step = Key == VK_UP ? -1 : 1;
        int row = choice.Row < 0 ? (step > 0 ? -1 : HighScoreCount) : choice.Row;
        for (row += step; row >= 0 && row < HighScoreCount; row += step)
            if (choice.RowHasReplay[row]) {
                choice.Row = row;
                break;
            }
        return true;
    }
    if (Key == VK_RETURN && choice.Row >= 0) {
        WatchReplay(TReplayStore(Game.SaveDir).ReplayOfRow(Game.HighScores, choice.Row));
        return true;
    }
    return false;
}

bool TMainForm::WatchReplay(const std::string& Path) {
    TDemo demo;
    try {
        if (Path.empty()) throw EFileError("the replay is no longer there");
        demo = LoadDemo(Path);
        if (!demo.Start.AtGame)
            throw EFileError(Path + ": a recording of a whole run, not of a game");
    } catch (const EFileError& e) {
        ShowMessage(e.what());
        RefreshReplayChoice();
        return false;
    }
    FPutAside.Play = PlayStateOf(Game);
    std::copy(std::begin(Game.HighScores), std::end(Game.HighScores),
              std::begin(FPutAside.HighScores));
    FPutAside.EditIndex = Game.EditIndex;
    FPutAside.InvMouse = Game.InvMouse;
    FPutAside.AppliedResolution = Game.AppliedResolution;
    Viewer = std::make_unique<TReplayViewer>(
        std::move(demo), Path, Game, [this](const TInputEvent& Event) { ApplyInput(Event); });
    FWatchIdleMs = 0;
    FWatchReported = false;
    FWatchStarted = false;
    FWatchPad = TPadMenuKeys();
    FWatchShoulders[0] = FWatchShoulders[1] = true; // a press begins after the choice
    // The application's pacer reads the tick counter, which is the recording's now and
    // stands still between its frames: the viewer paces by real time instead.
    if (TApplication* app = Application()) {
        FPacerWasEnabled = app->Pacer.Enabled;
        app->Pacer.Enabled = false;
    }
    return true;
}

void TMainForm::EndWatch() {
    Viewer.reset();
    if (Games) Games->TakeClockBack();
    if (Sound && FWatchSoundPaused) Sound->SetPaused(false);
    FWatchSoundPaused = false;
    if (TApplication* app = Application()) {
        app->Pacer.Enabled = FPacerWasEnabled;
        app->Pacer.Reset(); // the counter jumped back to the live one
    }
    ApplyPlayState(FPutAside.Play, Game);
    std::copy(std::begin(FPutAside.HighScores), std::end(FPutAside.HighScores),
              std::begin(Game.HighScores));
    Game.EditIndex = FPutAside.EditIndex;
    Game.InvMouse = FPutAside.InvMouse;
    Game.AppliedResolution = FPutAside.AppliedResolution;
    // Back on the table out of black.
    Game.FadeOut = false;
    Game.FadeIn = true;
    Game.FadeAlpha = 1;
    Game.Events.clear();
    RefreshReplayChoice();
}

void TMainForm::WatchTick(float) {
    if (!Ombrix->Initialized()) return;
    // The tick counter is the recording's while it plays, and moves only with its frames:
    // the viewer's pace is real time.
    const TSteadyClock::time_point now = TSteadyClock::now();
    const float lag = FWatchStarted
                          ? float(std::min<double>(
                                std::chrono::duration<double, std::milli>(now - FWatchLast).count(),
                                MaxWatchTickMs))
                          : 0.0f;
    FWatchStarted = true;
    FWatchLast = now;
    FWatchIdleMs += lag;
    DXInput->Update();
    WatchPadKeys();
    if (!Viewer) return; // the pad left it
    const int ran =
        Viewer->Tick(lag, [this](float FrameLag, bool Draw) { WatchFrame(FrameLag, Draw, true); });
    // A paused replay is silent, as a paused game would be.
    if (Sound && Viewer->Paused() != FWatchSoundPaused) {
        FWatchSoundPaused = Viewer->Paused();
        Sound->SetPaused(FWatchSoundPaused);
    }
    if (ran == 0) {
        WatchStill();
        SleepMilliseconds(WatchIdleSleepMs); // nothing new to show: spare the processor
    }
    if (Viewer->AtEnd() && !FWatchReported) {
        // As --play does: a replay that left its recording says where.
        FWatchReported = true;
        for (const std::string& line : Viewer->Departures())
            std::fprintf(stderr, "kelvaro: %s: %s\n", Viewer->FileName().c_str(), line.c_str());
    }
}

// One recorded frame, as the game ran it: the recorded input, the fade, the play, the
// drawing (unless only passed through), and its sound (unless sought over).
void TMainForm::WatchFrame(float Lag, bool Draw, bool Hear) {
    float lag = Lag;
    if (!Viewer->BeginFrame(lag)) return;
    struct TEnd {
        TReplayViewer& Viewer;
        ~TEnd() { Viewer.EndFrame(); }
    } end{*Viewer};
    DXInput->Update();
    Viewer->AfterPoll(*DXInput);
    TurnByPointer(Game, DXInput->LookX, DXInput->LookY);
    if (Draw) {
        Ombrix->ClearScreen();
        ResetModelView();
    }
    FadeStep(Game, *this);
    const TScreenDescriptor& screen = ScreenDescriptor(Game.GameScreen);
    if (screen.Simulates) ::GameLoop(Game, DXInput->States, lag);
    if (Draw) {
        screen.Draw(*this, lag);
        const bool view = Ombrix->Initialized();
        DrawOverlay(view);
        if (view) DrawWatchOverlay();
    }
    if (Hear && Sound) Sound->Frame(lag);
    Game.Events.clear();
    if (Draw) {
        CaptureFrame(Ombrix->Initialized());
        Shell->BeforeSwap();
        Ombrix->SwapScreen();
    }
}

// Paused: the picture as it stands, with the overlay.
void TMainForm::WatchStill() {
    Ombrix->ClearScreen();
    ResetModelView();
    ScreenDescriptor(Game.GameScreen).Draw(*this, 0);
    const bool view = Ombrix->Initialized();
    DrawOverlay(view);
    if (view) DrawWatchOverlay();
    CaptureFrame(view);
    Shell->BeforeSwap();
    Ombrix->SwapScreen();
}

void TMainForm::DrawWatchOverlay() {
    const TReplayViewer& v = *Viewer;
    TReplayOverlay overlay;
    overlay.Status =
        ReplayStatusText(v.ElapsedMs(), v.LengthMs(), v.Speed(), v.Paused(), Game.Score);
    overlay.Keys = ReplayKeysText();
    overlay.Alpha = v.Paused() ? 1.0f : ReplayOverlayAlpha(FWatchIdleMs);
    DrawReplayOverlay(overlay, Assets);
}

void TMainForm::WatchKeyDown(uint16_t Key) {
    FWatchIdleMs = 0;
    const auto seek = [this](int64_t Ms) {
        Viewer->Seek(Ms, [this](float Lag, bool Draw) { WatchFrame(Lag, Draw, false); });
    };
    switch (Key) {
    case VK_ESCAPE:
        EndWatch();
        break;
    case VK_SPACE:
    case VK_RETURN:
        Viewer->TogglePause();
        break;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        Viewer->ChangeSpeed(-1);
        break;
    case VK_OEM_PLUS:
    case VK_ADD:
        Viewer->ChangeSpeed(+1);
        break;
    case VK_LEFT:
        seek(-int64_t(ReplaySeekMs));
        break;
    case VK_RIGHT:
        seek(int64_t(ReplaySeekMs));
        break;
    case VK_OEM_PERIOD:
        Viewer->Step();
        break;
    default:
        break;
    }
}

// The pad while a replay plays: A (and Start) pause, B (and Back) leave, left and right
// seek, the shoulders (and up and down) change the speed.
void TMainForm::WatchPadKeys() {
    TPadMenuInput pad;
    pad.Start = DXInput->PadStart;
    pad.Back = DXInput->PadBack;
    pad.A = DXInput->PadA;
    pad.B = DXInput->PadB;
    pad.Up = DXInput->PadUp;
    pad.Down = DXInput->PadDown;
    pad.Left = DXInput->PadLeft;
    pad.Right = DXInput->PadRight;
    // The shoulders step the speed, once a press.
    const bool left = DXInput->PadLeftShoulder, right = DXInput->PadRightShoulder;
    if (left && !FWatchShoulders[0]) WatchKeyDown(VK_OEM_MINUS);
    if (right && !FWatchShoulders[1]) WatchKeyDown(VK_OEM_PLUS);
    FWatchShoulders[0] = left;
    FWatchShoulders[1] = right;
    for (const uint16_t key : FWatchPad.Pressed(pad, GetTickCount())) {
        if (!Viewer) return;
        if (key == VK_UP)
            WatchKeyDown(VK_OEM_PLUS);
        else if (key == VK_DOWN)
            WatchKeyDown(VK_OEM_MINUS);
        else if (key != VK_TAB)
            WatchKeyDown(key);
    }
}
