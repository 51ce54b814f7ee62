// MainForm.cpp -- the main form: components and their stored settings, start-up and
// shutdown, the frame handler and the event handlers.
#include "game/shell/MainForm.h"

#include <cmath>
#include <exception>

#include "game/draw/AssetReadAhead.h"
#include "game/draw/DrawScreens.h"
#include "game/draw/LoadAssets.h"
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
#include "platform/core/MessageBox.h"
#include "platform/core/ProcessInfo.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

// The font the intro lines are measured with (the form's, as designed).
constexpr int FontPixelHeight = 27;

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
