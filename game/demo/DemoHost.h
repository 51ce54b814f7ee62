// DemoHost.h -- what a demo recorder or player reaches in the window the game runs in:
// the game's state, the frame handler it wraps, the view's full-screen flag, the input
// path and closing. The main form implements it; the demo code knows no form.
#pragma once
#include "engine/GLTimer.h"
#include "game/demo/InputEvent.h"
#include "game/rules/GameState.h"

class TDemoHost {
public:
    virtual ~TDemoHost() = default;
    virtual TGameState& DemoGame() = 0;
    // The frame timer's handler: a recorder or player puts itself around it, after the
    // form is made and before the first frame.
    virtual TGLTimerEvent& FrameHandler() = 0;
    virtual bool ViewFullScreen() const = 0;
    // What the game does with an input event (a replay delivers its recorded ones here).
    virtual void ApplyInput(const TInputEvent& Event) = 0;
    virtual void CloseForm() = 0;
    virtual bool FormClosed() const = 0;
};
