// DemoHost.h -- what a demo recorder or player reaches in the window the game runs in:
// the game's state, the view's full-screen flag, the input path and closing (it sees
// the frames through its TFrameProbe). The main form implements it; the demo code knows
// no form.
#pragma once
#include "game/demo/InputEvent.h"
#include "game/rules/GameState.h"

class TDemoHost {
public:
    virtual ~TDemoHost() = default;
    virtual TGameState& DemoGame() = 0;
    virtual bool ViewFullScreen() const = 0;
    // What the game does with an input event (a replay delivers its recorded ones here).
    virtual void ApplyInput(const TInputEvent& Event) = 0;
    virtual void CloseForm() = 0;
    virtual bool FormClosed() const = 0;
};
