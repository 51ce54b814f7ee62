// DesktopShell.h -- what a desktop player expects around the game, owned by the main
// form: Alt+Enter and F11 switch between a window and full screen without losing the
// game in progress, F12 saves a screenshot, F3 shows the frame rate, a game pad's
// right stick and Start and Back buttons are taken in, the pad walks the menus, the clock
// stops while another program is in front (and the play pauses, as when the pad goes
// away), and the window can be resized: it opens at
// a size for today's desktops and at the size and state the player left it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/rules/Settings.h"
#include "game/rules/SettingsTable.h"
#include "game/shell/FocusPause.h"
#include "game/shell/PadControls.h"
#include "platform/core/InputStates.h"
#include "platform/core/Keys.h"

class TMainForm;

// How the command line chose the view: from "peli.ini", or windowed or full screen for
// this run only (the setting written back is the file's, or the player's switch).
enum class TViewOption { FromSettings, Windowed, FullScreen };

class TDesktopShell {
public:
    // Makes the form resizable and hooks the application's activation messages.
    explicit TDesktopShell(TMainForm& Form);
    ~TDesktopShell();
    TDesktopShell(const TDesktopShell&) = delete;
    TDesktopShell& operator=(const TDesktopShell&) = delete;

    // The form's key-down event sees these first: true when the key was one of the
    // shell's (Alt+Enter, F11, F12, F3), which then does nothing else.
    bool KeyDown(uint16_t Key, TShiftState Shift);
    // Before each frame, outside it (what it sends is input from outside, which a demo
    // records): a game pad that went away since the last poll suspends the play.
    void BeforeFrame();
    // In the frame, right after the input component's poll: the pad's turning and menu
    // keys.
    void AfterPoll();
    // In the frame, just before it is presented: the pointer let go in a window while
    // paused (taken back on resume), the frame-rate read-out, then a screenshot that
    // was asked for.
    void BeforeSwap();

    // Between a window and full screen at once: the view and everything in it are made
    // again (OnInitialize reloads), the screen, the fades and the game in progress stay,
    // and the time the switch took is not play time. The new mode is the setting
    // written back at exit.
    void SwitchFullScreen();
    void ApplyViewOption(TViewOption Option);

    // From FormCreate, once the settings are read: the window's size for windowed play
    // (the remembered one, or the first start's), centred.
    void PlaceWindow();
    // The view has been made (OnInitialize): in a window the player left maximised, the
    // window is maximised again.
    void ViewReady();
    // The window's size and maximised state as the player has them, into the settings
    // (in a window only; full screen leaves them as they were): before a switch to full
    // screen and at the end of the run. Not every frame: a window being dragged larger
    // would save "peli.ini" at every step.
    void TrackWindow();

    // The display settings in force: the full-screen display, the displays' names for
    // the settings panel, the frame cap and vsync. From FormCreate, and after a change.
    void ApplyDisplaySettings();
    // A setting the panel changed, when the view must follow it: full screen on or off,
    // its size, its display, the frame cap, vsync.
    void SettingChanged(const TSettingRow& Row);
    // Full screen's mode for the resolution index: the desktop's own size when the
    // player chose it (FullScreenSize "desktop") and the system tells it, else the
    // resolution's.
    TDisplayMode FullScreenMode(int32_t Resolution) const;

    bool ShowFramesPerSecond = false;
    bool ScreenshotPending() const { return FScreenshotPending; }
    // The file the last screenshot went to; empty before the first.
    const std::string& LastScreenshot() const { return FLastScreenshot; }

private:
    void TakeScreenshot();
    void FollowPause();

    // The pad's buttons newly pressed this frame, by the polled states (button n is
    // button state 1 + n); false for all on the first frame of a new waiting.
    bool PadButtonPressed(int Button) const;
    // The controls screen's pad: a button pressed while it waits is bound, and the
    // controls action's button opens it from the menu. True when the pad's presses of
    // this frame were taken so.
    bool ControlsPad();

    TMainForm& FForm;
    TFocusPause FFocusPause;
    TPadMenuKeys FPadMenuKeys;
    TDXInputStates FPadBefore; // the polled states of the previous frame
    bool FWaitingBefore = false;
    bool FScreenshotPending = false;
    bool FPadSeen = false;          // a pad was plugged in at the last poll
    bool FPauseSeen = false;        // the play was paused at the last frame
    bool FReleasedForPause = false; // the pause let the captured pointer go
    std::string FLastScreenshot;
};
