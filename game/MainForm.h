// MainForm.h -- TMainForm, the game's main window: its three components (the GL view
// Ombrix, the input component DXInput, the frame timer GLTimer), the game's state, and
// the event handlers through which everything the game does happens.
//
// The handlers are thin: the work is in GL-free units that take the state (Settings,
// HighScores, ScreenFlow, Simulation, Controls), so tests run it without a window.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GLTimer.h"
#include "engine/Ombrix.h"
#include "game/DesktopShell.h"
#include "game/FrameProbe.h"
#include "game/GameState.h"
#include "platform/Forms.h"
#include "platform/Input.h"

class TMainForm : public TForm, public TGameHost {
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

    TGameState Game;
    TFrameProbe* const Probe;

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
    // One frame: input, clear, fade step and screen change, the screen's work, the fade
    // overlay, present. Lag in milliseconds.
    void GLTimerTimer(TObject* Sender, float Lag);

    // What the game does with an input event. Every handler above goes through here,
    // after the probe has seen the event; a replay delivers its recorded events here.
    void ApplyInput(const TInputEvent& Event);

    // One tick of play on the states polled this frame.
    void GameLoop(float Lag);
    // The screens' drawing (DrawScene.cpp, DrawScreens.cpp) and the loading of what
    // they draw (LoadAssets.cpp). They need the GL view (current context).
    void LoadAssets();
    void DrawScene();
    void DrawMenu();
    void DrawIntro(float Lag);
    void DrawStats();

    // Development and tests: runs once a frame after everything is drawn, before the
    // frame is presented, with the view's context current (frame captures read the
    // back buffer here).
    std::function<void()> OnFrameDrawn;

    // TGameHost.
    void ChangeDisplayMode(int Width, int Height) override;
    void CloseMainForm() override;

private:
    void DrawFadeOverlay();
    void InputEvent(const TInputEvent& Event);
    // The loading itself; LoadAssets ends the program when it fails.
    void LoadAssetFiles();
};
