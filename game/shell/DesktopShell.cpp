// DesktopShell.cpp -- the main form's desktop conveniences: display switch, screenshot,
// frame rate, game pad, focus pause.
#include "game/shell/DesktopShell.h"

#include <cstdint>

#include "game/draw/FpsOverlay.h"
#include "game/rules/ControlsScreen.h"
#include "game/shell/MainForm.h"
#include "game/shell/Screenshot.h"
#include "game/shell/WindowSize.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Translation.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/UserFolders.h"

namespace {

// What the view's OnInitialize puts back to the start (the intro, fading in from black):
// kept over a switch, so the player stays where they were.
struct TScreenKept {
    TGameScreen GameScreen;
    bool FadeIn, FadeOut;
    float FadeAlpha;
};

// The GL names die with the view. Zero asks the loaders for new names in the next
// view; an old name given back there could be one the new view has handed out already.
void ForgetViewNames(TGameAssets& Assets) {
    Assets = TGameAssets();
}

} // namespace

TDesktopShell::TDesktopShell(TMainForm& Form)
    : FForm(Form), FFocusPause(Form.Game, [&Form] { Form.SuspendPlay(); }) {
    // The view keeps its 4:3 picture (Stretch) and its viewport follows the window.
    FForm.SetResizable(true);
}

TDesktopShell::~TDesktopShell() = default;

bool TDesktopShell::KeyDown(uint16_t Key, TShiftState Shift) {
    const bool alt = (Shift & ssAlt) != 0;
    const TGameState& game = FForm.Game;
    // A key the player bound that also types (a letter) types while a name is entered,
    // and the controls screen waiting for a key takes every key.
    const bool typing = game.GameScreen == gsStats && game.EditIndex >= 0 && Key < VK_F1;
    const TGameAction action =
        typing || game.ControlsWaiting ? gaNone : ActionOfKey(game.Bindings, Key);
    if ((Key == VK_RETURN && alt) || action == gaFullScreen) {
        // Holding the keys must not flip the display back and forth.
        if (!FForm.KeyRepeat()) SwitchFullScreen();
        return true;
    }
    if (action == gaScreenshot) {
        if (!FForm.KeyRepeat()) FScreenshotPending = true;
        return true;
    }
    if (action == gaFrameRate) {
        if (!FForm.KeyRepeat()) ShowFramesPerSecond = !ShowFramesPerSecond;
        return true;
    }
    return false;
}

void TDesktopShell::BeforeFrame() {
    const bool padNow = FForm.DXInput->PadConnected;
    if (FPadSeen && !padNow) FForm.SuspendPlay();
    FPadSeen = padNow;
}

void TDesktopShell::AfterPoll() {
    const TDXInput& input = *FForm.DXInput;
    TurnByPointer(FForm.Game, input.LookX, input.LookY);
    TPadMenuInput pad;
    pad.Start = input.PadStart;
    pad.Back = input.PadBack;
    pad.A = input.PadA;
    pad.B = input.PadB;
    pad.Y = input.PadY;
    pad.Up = input.PadUp;
    pad.Down = input.PadDown;
    pad.Left = input.PadLeft;
    pad.Right = input.PadRight;
    // The pad in use: the hints name its buttons until a key is pressed.
    if (pad.Start || pad.Back || pad.A || pad.B || pad.Y || pad.Up || pad.Down || pad.Left ||
        pad.Right || input.LookX != 0 || input.LookY != 0)
        FForm.Game.PadLastUsed = true;
    const std::vector<uint16_t> padKeys = FPadMenuKeys.Pressed(pad, GetTickCount());
    const bool taken = ControlsPad();
    FPadBefore = input.States;
    if (taken) return;
    // Each screen's descriptor says what the presses become there (in play, nothing:
    // pressed while playing, the buttons only arm).
    for (const uint16_t padKey : padKeys) {
        // One at a time: each press sees what the one before it did (the name entry).
        for (const TKeyPress& press : PadKeyPresses(FForm.Game, padKey)) {
            uint16_t key = press.Key;
            FForm.FormKeyDown(&FForm, key, press.Shift);
        }
    }
}

bool TDesktopShell::PadButtonPressed(int Button) const {
    const size_t state = size_t(isButton1 + Button);
    return FForm.DXInput->States.test(state) && !FPadBefore.test(state);
}

bool TDesktopShell::ControlsPad() {
    TGameState& game = FForm.Game;
    const bool waiting = game.ControlsWaiting;
    // The button that started the waiting may still be held: only a press after it.
    const bool armed = waiting && FWaitingBefore;
    FWaitingBefore = waiting;
    if (waiting) {
        if (armed)
            for (int b = 0; b < PadButtonCount; ++b)
                if (PadButtonPressed(b)) {
                    ControlsPadButton(game, b);
                    break;
                }
        return true; // nothing else sees the pad while it waits
    }
    // The fire state follows the fire button, not the pad's first: that one is not seen.
    const int button = game.Bindings.Actions[gaControls].PadButton;
    if (button <= 0 || game.ControlsOpen || game.GameScreen != gsMenu || game.FadeOut ||
        game.SettingsOpen || !PadButtonPressed(button))
        return false;
    OpenControls(game);
    return true;
}

void TDesktopShell::PlaceWindow() {
    int desktopWidth = 0, desktopHeight = 0;
    DesktopSize(desktopWidth, desktopHeight);
    const TWindowSize size = WindowSizeToOpen(FForm.Game, desktopWidth, desktopHeight);
    // A form that is not shown yet opens centred at its new size.
    FForm.SetClientSize(size.Width, size.Height);
    FForm.Game.WindowWidth = size.Width;
    FForm.Game.WindowHeight = size.Height;
}

void TDesktopShell::ViewReady() {
    if (!FForm.Ombrix->FullScreen() && FForm.Game.WindowMaximized)
        FForm.SetWindowState(TWindowState::wsMaximized);
}

void TDesktopShell::TrackWindow() {
    if (FForm.Ombrix->FullScreen()) return;
    TGameState& game = FForm.Game;
    game.WindowMaximized = FForm.Maximized();
    // The size to come back to is the one the player gave it, not the maximised one.
    if (game.WindowMaximized) return;
    game.WindowWidth = FForm.Width();
    game.WindowHeight = FForm.Height();
}

void TDesktopShell::FollowPause() {
    const bool paused = FForm.Game.Paused;
    if (paused == FPauseSeen) return;
    FPauseSeen = paused;
    if (paused) {
        // Full screen keeps the pointer: there is nowhere else to take it.
        FReleasedForPause = FForm.MouseCaptured() && !FForm.Ombrix->FullScreen();
        if (FReleasedForPause) FForm.SetMouseCapture(false);
    } else if (FReleasedForPause) {
        FReleasedForPause = false;
        FForm.SetMouseCapture(true);
    }
}

void TDesktopShell::BeforeSwap() {
    FollowPause();
    if (!FForm.Ombrix->Initialized()) return;
    if (ShowFramesPerSecond)
        DrawFramesPerSecond(FForm.Assets.FontTexture, FForm.GLTimer->FramesPerSecond());
    if (FScreenshotPending) TakeScreenshot();
}

void TDesktopShell::TakeScreenshot() {
    FScreenshotPending = false;
    try {
        FLastScreenshot =
            SaveScreenshot(UserPicturesFolder(), FForm.DrawableWidth(), FForm.DrawableHeight());
    } catch (const std::exception& e) {
        // The game goes on; the player learns where it failed.
        ShowMessage(e.what());
    }
}

void TDesktopShell::SwitchFullScreen() {
    TGameState& game = FForm.Game;
    const uint32_t started = GetTickCount();
    const TScreenKept kept = {game.GameScreen, game.FadeIn, game.FadeOut, game.FadeAlpha};
    const bool fullScreen = !FForm.Ombrix->FullScreen();
    TrackWindow(); // the window as the player left it, before full screen covers it
    if (FForm.Ombrix->Initialized()) ForgetViewNames(FForm.Assets);
    FForm.Ombrix->SetFullScreen(fullScreen);
    game.GameScreen = kept.GameScreen;
    game.FadeIn = kept.FadeIn;
    game.FadeOut = kept.FadeOut;
    game.FadeAlpha = kept.FadeAlpha;
    game.FullScreen = fullScreen;
    // Full screen hid the pointer over the form; a window shows it again when the
    // player lets it go (Ctrl+G) to reach other windows.
    if (!fullScreen) FForm.SetCursor(TCursor::crDefault);
    // Loading is not play time, and the first frame after it must not move by it. A
    // paused game's clock moves on by the whole pause when it ends.
    if (!game.Paused) game.EndTime += GetTickCount() - started;
    if (Application() && Application()->Active()) FForm.GLTimer->Start();
}

void TDesktopShell::ApplyViewOption(TViewOption Option) {
    if (Option != TViewOption::FromSettings)
        FForm.Ombrix->SetFullScreen(Option == TViewOption::FullScreen);
}

void TDesktopShell::ApplyDisplaySettings() {
    const TGameState& game = FForm.Game;
    SetFullScreenDisplay(game.Display);
    std::vector<std::string> names = DisplayNames();
    for (std::string& name : names)
        name = Utf8ToWindows1252Lossy(name);
    SetDisplayNames(names);
    if (TApplication* application = Application()) {
        TFramePacer& pacer = application->Pacer;
        pacer.Capped = game.FrameCap != "none";
        pacer.FollowDisplay = game.FrameCap == "display";
        pacer.FramesPerSecond = game.FrameCap == "30" ? 30 : 60;
        pacer.VSync = game.VSync;
        pacer.Reset();
    }
    RefreshFramePacing();
}

TDisplayMode TDesktopShell::FullScreenMode(int32_t Resolution) const {
    int width = 0, height = 0;
    if (FForm.Game.FullScreenSize == "desktop" && DesktopSize(width, height) && width > 0 &&
        height > 0 && width <= UINT16_MAX && height <= UINT16_MAX)
        return {width, height};
    return DisplayModeOf(Resolution);
}

void TDesktopShell::SettingChanged(const TSettingRow& Row) {
    TGameState& game = FForm.Game;
    const std::string key = Row.Key;
    if (key == "FullScreen") {
        if (game.FullScreen != FForm.Ombrix->FullScreen()) SwitchFullScreen();
    } else if (key == "FullScreenSize") {
        const TDisplayMode mode = FullScreenMode(game.AppliedResolution);
        FForm.ChangeDisplayMode(mode.Width, mode.Height);
    } else if (key == "Display") {
        ApplyDisplaySettings();
        // Full screen moves to the new display: out of it and back in.
        if (FForm.Ombrix->FullScreen()) {
            SwitchFullScreen();
            const TDisplayMode mode = FullScreenMode(game.AppliedResolution);
            FForm.Ombrix->DisplayWidth = uint16_t(mode.Width);
            FForm.Ombrix->DisplayHeight = uint16_t(mode.Height);
            SwitchFullScreen();
        }
    } else if (key == "FrameCap" || key == "VSync") {
        ApplyDisplaySettings();
    }
}
